zorvane_program(servicehost tools/servicehost platform)
