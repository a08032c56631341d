/*
 * Reads SVG text into a Drawing, edits it as text and renders it with librsvg and cairo. Parse
 * turns the root element into a group, so that the body can be placed inside another drawing; Svg
 * puts a new root around it for Rasterise. Recolouring and outlining go through RewriteTags, which
 * parses just the tags that hold a marker and copies the rest. The editing methods return a new
 * Drawing and leave their own unchanged.
 */
#include "bake/drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "bake/picture_opaque_rect.h"
#include "bake/text.h"

namespace zorvane::bake {
namespace {

// Art is sized in canvas units, and a 1080 pixel wide window shows 1620 of them.
constexpr double kDefaultPixelsPerUnit = 2.0 / 3.0;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface SurfaceOver(const Bitmap& bitmap) {
  // Cairo draws straight into these pixels without owning them, so the bitmap must outlive the
  // surface.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
  const int stride = bitmap.width * sizeof(uint32_t);
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride),
          cairo_surface_destroy};
}

[[noreturn]] void ThrowAndFree(GError* error) {
  const std::string message(Trim(error->message));
  g_error_free(error);
  throw ContentError(message);
}

// `text` is what stands between the angle brackets.
Tag ParseTag(std::string_view text) {
  Tag tag{.isEmpty = text.ends_with('/')};
  tag.name = text.substr(0, text.find_first_of(" \t\r\n/"));
  text.remove_prefix(tag.name.size());
  for (size_t equals = text.find('='); equals != text.npos; equals = text.find('=')) {
    const size_t open = text.find_first_of("\"'", equals);
    // A value ends at the kind of quote that opened it, so the other kind may stand inside.
    const size_t close = open == text.npos ? open : text.find(text[open], open + 1);
    if (close == text.npos) throw ContentError("an attribute of <" + tag.name + "> lacks its quotes");
    tag.attributes[std::string(Trim(text.substr(0, equals)))] = text.substr(open + 1, close - open - 1);
    text.remove_prefix(close + 1);
  }
  return tag;
}

std::string WithoutComments(std::string svg) {
  // Comments go before anything is searched, or a tag or bracket inside one would be taken for
  // real.
  for (size_t open = svg.find("<!--"); open != svg.npos; open = svg.find("<!--", open)) {
    const size_t close = svg.find("-->", open);
    if (close == svg.npos) throw ContentError("a comment is not closed");
    svg.erase(open, close + 3 - open);
  }
  return svg;
}

std::string InLetterCase(std::string text, int (*convert)(int)) {
  std::transform(text.begin(), text.end(), text.begin(), convert);
  return text;
}

// Keeps the ids of a placed drawing apart from those of its host and of its differently coloured twins.
std::string WithOwnIds(std::string body) {
  if (body.find(" id=\"") == body.npos) return body;
  // Equal bodies get equal prefixes, which does no harm since their ids name the same content. The
  // letter in front keeps an id from starting with a digit.
  const std::string prefix = "i" + Sha256(body).substr(0, 6);
  for (std::string lead : {" id=\"", "url(#", "href=\"#"}) body = ReplaceAll(std::move(body), lead, lead + prefix);
  return body;
}

void Paint(Tag& tag, const std::string& className, const Palette& palette) {
  constexpr std::string_view kLine = "-line";
  // A class ending in -line falls back on the entry of its base name. With the palette coin=#f00,
  // the class coin gets that colour as its fill and coin-line as its stroke; an entry
  // coin-line=#000 would take precedence for the latter.
  const bool isLine = className.ends_with(kLine) && !palette.contains(className);
  const auto entry = palette.find(isLine ? className.substr(0, className.size() - kLine.size()) : className);
  if (entry == palette.end()) return;
  const std::string& value = entry->second;
  if (value == "show" || value == "hide") {
    tag.attributes["display"] = value == "show" ? "inline" : "none";
  } else {
    tag.attributes[tag.name == "stop" ? "stop-color" : className.ends_with(kLine) ? "stroke" : "fill"] = value;
  }
}

}  // namespace

std::string Tag::Take(const std::string& attribute, std::string_view fallback) {
  const auto node = attributes.extract(attribute);
  // Taking an attribute also removes it, so a later Text does not write it.
  return node ? node.mapped() : std::string(fallback);
}

std::string Tag::Text() const {
  std::string text = "<" + name;
  for (const auto& [attribute, value] : attributes) text += " " + attribute + "=\"" + value + "\"";
  return text + (isEmpty ? "/>" : ">");
}

std::string RewriteTags(std::string_view svg, std::string_view marker, const std::function<std::string(Tag)>& rewrite) {
  std::string result;
  for (size_t found = svg.find(marker); found != svg.npos; found = svg.find(marker)) {
    // The marker may stand anywhere in the tag, so the brackets are sought on both sides of it.
    // Going on behind the closing bracket means that a tag is rewritten once and its new text is
    // not searched again.
    const size_t open = svg.rfind('<', found);
    const size_t close = svg.find('>', found);
    if (open == svg.npos || close == svg.npos) break;
    result += svg.substr(0, open);
    result += rewrite(ParseTag(svg.substr(open + 1, close - open - 1)));
    svg.remove_prefix(close + 1);
  }
  return result += svg;
}

Palette ParsePalette(std::string_view text) {
  Palette palette;
  for (const std::string& word : Words(text)) {
    const std::vector<std::string> sides = Split(word, "=");
    // Words are split at white space, so neither a class nor its colour can contain a space.
    if (sides.size() != 2) throw ContentError("\"" + word + "\" should read class=colour");
    palette[sides[0]] = sides[1];
  }
  return palette;
}

Drawing Drawing::Parse(std::string_view source) {
  const std::string svg = WithoutComments(std::string(source));
  const size_t open = svg.find("<svg");
  // If there is no svg tag, `open` is npos and this search fails too, so the check below covers
  // both.
  const size_t bodyStart = svg.find('>', open);
  const size_t bodyEnd = svg.rfind("</svg>");
  if (bodyStart == svg.npos || bodyEnd == svg.npos) throw ContentError("no <svg> element");

  Tag root = ParseTag(std::string_view(svg).substr(open + 1, bodyStart - open - 1));
  const std::string width = ReplaceAll(root.Take("width"), "px", "");
  const std::string height = ReplaceAll(root.Take("height"), "px", "");
  // Without a viewBox the size stands in: 120 by 60 reads as "0 0 120 60". If a side is missing as
  // well, fewer than four words are left and the next line throws.
  const auto box = Words(ReplaceAll(root.Take("viewBox", "0 0 " + width + " " + height), ",", " "));
  if (box.size() != 4) throw ContentError("<svg> needs a viewBox, or a width and a height");
  Drawing drawing{.viewBox = {ParseNumber(box[0]), ParseNumber(box[1]), ParseNumber(box[2]), ParseNumber(box[3])}};

  const std::string scaleText = root.Take("data-scale");
  const double scale = scaleText.empty() ? kDefaultPixelsPerUnit : ParseNumber(scaleText);
  // A width of 120 at the default scale gives 120 * 2 / 3 = 80 pixels. A tiny drawing still gets
  // one pixel, as an empty surface could not be drawn on.
  drawing.pixelWidth = std::max(1L, std::lround(ParseNumber(width.empty() ? box[2] : width) * scale));
  drawing.pixelHeight = std::max(1L, std::lround(ParseNumber(height.empty() ? box[3] : height) * scale));

  // What is left on the root is inherited style, which must travel with the body.
  for (const char* attribute : {"xmlns", "xmlns:xlink", "version"}) root.Take(attribute);
  root.name = "g";
  drawing.body = root.Text() + svg.substr(bodyStart + 1, bodyEnd - bodyStart - 1) + "</g>";
  return drawing;
}

Drawing Drawing::Recoloured(const Palette& palette) const {
  Drawing result = *this;
  if (palette.empty()) return result;
  for (const auto& [from, to] : palette) {
    if (!from.starts_with('#')) continue;
    // The quotes in the search limit it to whole attribute values, so #abc does not match the
    // start of #abcdef.
    for (const std::string& spelling : {InLetterCase(from, ::tolower), InLetterCase(from, ::toupper)}) {
      result.body = ReplaceAll(std::move(result.body), '"' + spelling + '"', '"' + to + '"');
    }
  }
  result.body = RewriteTags(result.body, " class=", [&](Tag tag) {
    for (const std::string& className : Words(tag.attributes["class"])) Paint(tag, className, palette);
    return tag.Text();
  });
  return result;
}

Drawing Drawing::Outlined(double width, std::string_view colour) const {
  // A stroke lies half on either side of its path, hence twice the width. Shapes without a stroke
  // inherit 2 * width from the group below; one with a stroke of 3 gets 5 for a width of 1, which
  // shows 1 on each side once the body is drawn on top.
  const std::string underlay = RewriteTags(body, " stroke=", [&](Tag tag) {
    tag.attributes["stroke"] = colour;
    tag.attributes["stroke-width"] = NumberText(ParseNumber(tag.Take("stroke-width", "1")) + 2 * width);
    return tag.Text();
  });
  Drawing result = *this;
  // The box grows so that the outline is not cut off: 0 0 32 32 with a width of 1 becomes -1 -1 34
  // 34. The pixel size stays, so the drawing itself shrinks a little.
  result.viewBox = {viewBox.x - width, viewBox.y - width, viewBox.width + 2 * width, viewBox.height + 2 * width};
  result.body = "<g stroke=\"" + std::string(colour) + "\" stroke-width=\"" + NumberText(2 * width) +
                "\" stroke-linejoin=\"round\">" + WithOwnIds(underlay) + "</g>" + body;
  return result;
}

Drawing Drawing::AtScale(double pixelsPerUnit) const {
  Drawing result = *this;
  // Counted from the view box and not from the earlier pixel size, so repeated calls do not add up
  // rounding errors.
  result.pixelWidth = std::max(1L, std::lround(viewBox.width * pixelsPerUnit));
  result.pixelHeight = std::max(1L, std::lround(viewBox.height * pixelsPerUnit));
  return result;
}

std::string Drawing::PlacedAt(double x, double y, double scale) const {
  // The scale applies before the shift, so (x, y) is where the drawing's own origin lands,
  // whatever its view box starts at.
  return "<g transform=\"translate(" + NumberText(x) + " " + NumberText(y) + ") scale(" + NumberText(scale) + ")\">" +
         WithOwnIds(body) + "</g>";
}

std::string Drawing::FittedInto(const Box& box) const {
  // The smaller ratio lets the whole view box fit, and the centres are then aligned. 0 0 32 16
  // into 0 0 64 64 gives min(2, 4) = 2, x = 32 - 16 * 2 = 0 and y = 32 - 8 * 2 = 16.
  const double scale = std::min(box.width / viewBox.width, box.height / viewBox.height);
  return PlacedAt(box.x + box.width / 2 - (viewBox.x + viewBox.width / 2) * scale,
                  box.y + box.height / 2 - (viewBox.y + viewBox.height / 2) * scale, scale);
}

std::string Drawing::Svg() const {
  // Pixel sizes are rounded and may not have quite the proportions of the view box;
  // preserveAspectRatio="none" fills the picture regardless. PictureJob uses this text as its
  // recipe, so a change to the format bakes every picture again.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(pixelWidth) + "\" height=\"" + std::to_string(pixelHeight) + "\" viewBox=\"" +
         NumberText(viewBox.x) + " " + NumberText(viewBox.y) + " " + NumberText(viewBox.width) + " " +
         NumberText(viewBox.height) + "\" preserveAspectRatio=\"none\">" + body + "</svg>";
}

Bitmap Drawing::Rasterise() const {
  const std::string svg = Svg();
  GError* error = nullptr;
  // The stream reads from `svg` without copying it, so the string must live until the handle is
  // loaded.
  GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), svg.size(), nullptr);
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
  g_object_unref(stream);
  if (!handle) ThrowAndFree(error);

  // The pixels start at zero, which is transparent.
  Bitmap bitmap{pixelWidth, pixelHeight, std::vector<uint32_t>(static_cast<size_t>(pixelWidth) * pixelHeight)};
  const Surface surface = SurfaceOver(bitmap);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) ThrowAndFree(error);
  // Cairo may hold back drawing until a flush, and the pixels are read directly after this.
  cairo_surface_flush(surface.get());
  return bitmap;
}

std::string Bitmap::Png() const {
  // Cairo takes a plain function pointer, so the lambda captures nothing and gets the string
  // through `target`.
  const auto append = [](void* target, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(SurfaceOver(*this).get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw ContentError(cairo_status_to_string(status));
  return WithOpaqueRect(std::move(png), *this);
}

}  // namespace zorvane::bake
