// make-icon: draws the program's icon, a black bar on the right edge of a screen, and writes
// it as a Windows .ico with 16, 32 and 48 pixel images (32-bit colour with an AND mask).
// The committed src/demo/resources/Slidock.ico is this program's output; a test checks that
// the two still agree.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Colour {
    uint8_t r, g, b, a;
};

constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kCase{64, 64, 64, 255};       // the screen's casing and stand
constexpr Colour kDesktop{58, 110, 165, 255};  // the desktop behind the bar
constexpr Colour kBar{0, 0, 0, 255};           // the bar, black as the demonstration's
constexpr Colour kBevelOuter{224, 224, 224, 255};
constexpr Colour kBevelInner{255, 255, 255, 255};
constexpr Colour kButton{160, 160, 160, 255};  // the bar's buttons

class Image {
  public:
    explicit Image(int size) : size_(size), pixels_(size * size, kClear) {}
    int size() const { return size_; }
    Colour at(int x, int y) const { return pixels_[y * size_ + x]; }
    // Fills the rectangle [x0, x1) x [y0, y1), given in 32ths of the image's size.
    void fill(int x0, int y0, int x1, int y1, Colour colour) {
        for (int y = scale(y0); y < scale(y1); ++y)
            for (int x = scale(x0); x < scale(x1); ++x) pixels_[y * size_ + x] = colour;
    }
    // A line one pixel wide at any size: a column from y0 to y1 at the pixel x.
    void column(int x, int y0, int y1, Colour colour) {
        for (int y = scale(y0); y < scale(y1); ++y) pixels_[y * size_ + x] = colour;
    }
    int scale(int units) const { return units * size_ / 32; }

  private:
    int size_;
    std::vector<Colour> pixels_;
};

Image drawIcon(int size) {
    Image image(size);
    image.fill(0, 3, 32, 25, kCase);     // the screen with its casing
    image.fill(2, 5, 30, 23, kDesktop);  // what it shows
    image.fill(12, 25, 20, 28, kCase);   // the neck of the stand
    image.fill(7, 28, 25, 30, kCase);    // its foot
    image.fill(21, 5, 30, 23, kBar);     // the bar docked on the right edge
    int barLeft = image.scale(21);
    image.column(barLeft, 5, 23, kBevelOuter);
    image.column(barLeft + 1, 5, 23, kBevelInner);
    for (int top : {8, 13, 18}) image.fill(24, top, 28, top + 3, kButton);
    return image;
}

void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, unsigned value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// One image as the .ico format keeps it: a BITMAPINFOHEADER of twice the height, the colour
// rows bottom up in BGRA, then the AND mask's rows (1 = transparent), each padded to 32 bits.
std::string iconImage(const Image& image) {
    const int size = image.size();
    const int maskRow = (size + 31) / 32 * 4;
    std::string out;
    put32(out, 40);
    put32(out, static_cast<unsigned>(size));
    put32(out, static_cast<unsigned>(size * 2));
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, 0);   // BI_RGB
    put32(out, static_cast<unsigned>(size * size * 4 + size * maskRow));
    for (int i = 0; i < 4; ++i) put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            Colour c = image.at(x, y);
            out += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r),
                    static_cast<char>(c.a)};
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(maskRow), '\0');
        for (int x = 0; x < size; ++x)
            if (image.at(x, y).a == 0) row[x / 8] |= static_cast<char>(0x80 >> (x % 8));
        out += row;
    }
    return out;
}

std::string iconFile(const std::vector<int>& sizes) {
    std::vector<std::string> images;
    for (int size : sizes) images.push_back(iconImage(drawIcon(size)));
    std::string out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<unsigned>(images.size()));
    size_t offset = 6 + 16 * images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        out += static_cast<char>(sizes[i]);  // width and height (0 would mean 256)
        out += static_cast<char>(sizes[i]);
        out += '\0';  // no palette
        out += '\0';
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<unsigned>(images[i].size()));
        put32(out, static_cast<unsigned>(offset));
        offset += images[i].size();
    }
    for (const std::string& image : images) out += image;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-icon OUTPUT.ico\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << iconFile({16, 32, 48});
    if (!file.flush()) {
        std::cerr << "make-icon: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
