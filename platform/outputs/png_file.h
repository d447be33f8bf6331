// A picture written as a PNG file in the VGA palette: through libpng
// (png_file.cpp), or, in a build without it (the web's), not at all
// (no_png_files.cpp: the page saves its canvas instead).
#pragma once

#include "platform/picture.h"

struct OutputFile;

// Writes the picture into a file begun with BeginOutputFile
// (machine/output_file.h); false when a write failed (recorded in the file).
bool WritePngInto(OutputFile& file, const Framebuffer& picture);
