// Draws the program's icon, a speaker with a note, and writes it as the
// 24 by 24, 24-bit icon resource (ICO) and as RGBA PNG files of other sizes
// for the desktop's icon theme.
// Usage: make_icon icon.ico            writes the icon resource
//        make_icon DIR SIZE...         writes DIR/SIZE.png for each size
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Colour channels run from 0 to 255 and alpha from 0 to 1.
struct Rgba {
  double r, g, b, a;
};

// The design at the point (u, v) of the unit square, v pointing down.
Rgba Paint(double u, double v) {
  const Rgba none{0, 0, 0, 0}, body{70, 74, 84, 1}, cone{128, 134, 148, 1}, note{36, 82, 190, 1};
  // The point is scaled into an ellipse centred at (0.72, 0.76) with radii 0.13 and 0.095, then
  // rotated by about 20 degrees (cosine 0.94, sine 0.34), so the unit-circle test draws a tilted
  // note head.
  double dx = (u - 0.72) / 0.13, dy = (v - 0.76) / 0.095;
  double rx = dx * 0.94 + dy * 0.34, ry = -dx * 0.34 + dy * 0.94;  // the head leans
  if (rx * rx + ry * ry <= 1) return note;
  if (u >= 0.80 && u <= 0.86 && v >= 0.16 && v <= 0.74) return note;
  // The flag is the band between two lines that slope downward from u = 0.86.
  if (u >= 0.86 && u <= 0.97 && v >= 0.16 + (u - 0.86) * 0.9 && v <= 0.30 + (u - 0.86) * 1.6)
    return note;
  if (u >= 0.06 && u <= 0.26 && v >= 0.37 && v <= 0.63) return body;
  // The cone's half-height grows linearly from 0.13 at u = 0.26 to 0.36 at u = 0.52.
  if (u > 0.26 && u <= 0.52) {
    double h = 0.13 + (u - 0.26) / 0.26 * 0.23;
    if (std::fabs(v - 0.5) <= h) return cone;
  }
  return none;
}

// The pixels of a size by size image, rows top first, averaged over 4x4 samples.
std::vector<Rgba> Render(int size) {
  std::vector<Rgba> pixels;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgba sum{0, 0, 0, 0};
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // Samples are taken at the centres of a 4 by 4 grid inside the pixel.
          Rgba c = Paint((x + (sx + 0.5) / 4) / size, (y + (sy + 0.5) / 4) / size);
          // Colours are weighted by alpha and later divided by the summed alpha, so the pixel gets
          // the mean colour of its covered samples, and its alpha is the covered fraction.
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      double a = sum.a / 16;
      pixels.push_back(a > 0 ? Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a}
                             : Rgba{0, 0, 0, 0});
    }
  return pixels;
}

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutBe32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

std::string Ico() {
  const int n = 24;
  std::vector<Rgba> pixels = Render(n);
  std::string image;
  // The bitmap header fields are: header size 40, width, doubled height, one plane, 24 bits per
  // pixel, no compression, and zeros for image size, resolution and palette counts.
  Put32(image, 40);
  Put32(image, n);
  Put32(image, 2 * n);  // colour rows and mask rows
  Put16(image, 1);
  Put16(image, 24);
  Put32(image, 0);
  Put32(image, 0);
  for (int i = 0; i < 4; ++i) Put32(image, 0);
  // Rows go bottom row first in B, G, R order. A row is 24 × 3 = 72 bytes, already a multiple of
  // 4, so it needs no padding.
  for (int y = n - 1; y >= 0; --y)
    for (int x = 0; x < n; ++x) {
      const Rgba& p = pixels[y * n + x];
      bool opaque = p.a >= 0.5;
      image += static_cast<char>(opaque ? std::lround(p.b) : 0);
      image += static_cast<char>(opaque ? std::lround(p.g) : 0);
      image += static_cast<char>(opaque ? std::lround(p.r) : 0);
    }
  for (int y = n - 1; y >= 0; --y) {
    uint32_t bits = 0;
    for (int x = 0; x < n; ++x)
      if (pixels[y * n + x].a < 0.5) bits |= 1u << (31 - x);
    PutBe32(image, bits);  // 24 mask bits, padded to 32
  }
  std::string ico;
  // The icon directory is reserved 0, type 1 and one image. Its entry's offset of 22 is the 6-byte
  // directory plus the 16-byte entry.
  Put16(ico, 0);
  Put16(ico, 1);
  Put16(ico, 1);
  ico += static_cast<char>(n);
  ico += static_cast<char>(n);
  ico += '\0';
  ico += '\0';
  Put16(ico, 1);
  Put16(ico, 24);
  Put32(ico, static_cast<uint32_t>(image.size()));
  Put32(ico, 22);
  return ico + image;
}

uint32_t Crc32(const std::string& bytes) {
  // This is the standard CRC-32 table with the reflected polynomial, built once on the first call.
  static std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The CRC covers the chunk type and data but not the length.
void Chunk(std::string& png, const char* type, const std::string& data) {
  PutBe32(png, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type) + data;
  png += body;
  PutBe32(png, Crc32(body));
}

// An RGBA PNG whose image data is stored without compression.
std::string Png(int size) {
  std::vector<Rgba> pixels = Render(size);
  std::string raw;
  for (int y = 0; y < size; ++y) {
    // Each row starts with filter type 0 (none), and alpha is scaled to 0–255.
    raw += '\0';
    for (int x = 0; x < size; ++x) {
      const Rgba& p = pixels[y * size + x];
      for (double c : {p.r, p.g, p.b, p.a * 255}) raw += static_cast<char>(std::lround(c));
    }
  }
  std::string zlib = "\x78\x01";
  // The data is split into stored deflate blocks of at most 65535 bytes, each holding a
  // final-block flag, LEN and its complement. The pos == 0 test still writes one block when raw is
  // empty. At size 256, raw is 256 × 1025 = 262400 bytes, which makes five blocks, the last
  // holding 260 bytes.
  for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    zlib += static_cast<char>(pos + len >= raw.size() ? 1 : 0);
    Put16(zlib, static_cast<uint32_t>(len));
    Put16(zlib, static_cast<uint32_t>(~len & 0xFFFF));
    zlib += raw.substr(pos, len);
  }
  // The zlib stream ends with the Adler-32 of the uncompressed rows, big-endian.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(zlib, (b << 16) | a);
  std::string ihdr;
  PutBe32(ihdr, static_cast<uint32_t>(size));
  PutBe32(ihdr, static_cast<uint32_t>(size));
  // The remaining header fields are bit depth 8, colour type 6 (RGBA), and compression, filter and
  // interlace all 0.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  // A lone argument is the path of the icon file. Otherwise, the first argument is the folder and
  // each later one a size.
  if (argc == 2) {
    std::ofstream(argv[1], std::ios::binary) << Ico();
    return 0;
  }
  for (int i = 2; i < argc; ++i)
    std::ofstream(std::string(argv[1]) + "/" + argv[i] + ".png", std::ios::binary)
        << Png(std::stoi(argv[i]));
  return 0;
}
