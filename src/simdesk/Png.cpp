// PNG files of surfaces, for screenshots, through libpng's simplified writer (which reports
// errors by its result instead of by longjmp, so no C++ frame is jumped over).
#include <png.h>

#include <stdexcept>
#include <vector>

#include "simdesk/Raster.h"

namespace simdesk {

void writePng(const Surface& surface, const std::string& path) {
    if (surface.width <= 0 || surface.height <= 0)
        throw std::runtime_error("simdesk: cannot write " + path + ": the surface is empty");

    std::vector<png_byte> rgb;
    rgb.reserve(surface.pixels.size() * 3);
    for (Pixel pixel : surface.pixels) {
        rgb.push_back(static_cast<png_byte>(pixel >> 16));
        rgb.push_back(static_cast<png_byte>(pixel >> 8));
        rgb.push_back(static_cast<png_byte>(pixel));
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width);
    image.height = static_cast<png_uint_32>(surface.height);
    image.format = PNG_FORMAT_RGB;
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    const std::string reason = image.message;
    png_image_free(&image);
    if (!written) throw std::runtime_error("simdesk: cannot write " + path + ": " + reason);
}

}  // namespace simdesk
