// Who is who on the service host. An account (provider, name, password) yields short-lived ID tokens. A user owns
// sessions, one document and at most one account of each provider; a user without an account is anonymous.
#pragma once

#include "platform/services/host/api_call.h"

namespace zorvane::api {

// {provider, name, password, nonce} gives {idToken}.
Json CreateAccount(const ApiCall& call);
Json SignInToAccount(const ApiCall& call);

// These give a session, {userId, token, providers}. The last two take {idToken, rawNonce}.
Json SignInAnonymously(const ApiCall& call);
Json SignInWithCredential(const ApiCall& call);
Json LinkCredential(const ApiCall& call);

Json Reauthenticate(const ApiCall& call);
// Ends the user's sessions and frees their accounts. The document stays.
Json DeleteUser(const ApiCall& call);

// The resource is the user's own id, and {value} holds the JSON text.
Json GetDocument(const ApiCall& call);
Json PutDocument(const ApiCall& call);

}  // namespace zorvane::api
