// The sound tool: synthesises every named effect, music loop and ambience loop of the game
// into WAV files (22050 Hz, mono, 16-bit). Same input, same bytes: no clock, no global random.
//
//   soundgen OUT_DIR [--stamp FILE]    writes OUT_DIR/<name>.wav (unchanged files are left alone)
//   soundgen --list                    prints the names

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/soundgen/catalogue.h"
#include "tools/soundgen/synth.h"

namespace soundgen {

// Writes a 44-byte header followed by the samples. Integers are emitted byte by byte, lowest
// first, so the output does not depend on the host's byte order.
std::string EncodeWav(const Buffer& b) {
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
  out += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file. One second is 44100 data bytes, so
  // this field holds 44136 and the file has 44144 bytes.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(dataBytes);
  for (float v : b.s) {
    // Clamping before scaling keeps the result within -32767 to 32767, so the narrowing to 16 bits
    // cannot wrap.
    long s = std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  return out;
}

}  // namespace soundgen

namespace {

// Returns true if the file already holds these bytes, leaving its modification time alone, and
// false if writing or renaming fails.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == bytes) return true;
    }
  }
  // Writing beside the target and renaming keeps a half-written file from appearing under the
  // final name. The inner scopes close both streams before the rename.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace soundgen;
  if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const Recipe& r : Catalogue()) std::printf("%s\n", r.name.c_str());
    return 0;
  }
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--stamp") == 0)) {
    std::fprintf(stderr, "usage: soundgen OUT_DIR [--stamp FILE] | soundgen --list\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::size_t total = 0;
  int count = 0;
  for (const Recipe& r : Catalogue()) {
    Buffer b = r.build();
    // rfind with position 0 tests for a prefix. Peaks are 0.5 for ambience, 0.7 for music and 0.85
    // for the rest.
    Normalize(b, r.name.rfind("ambient_", 0) == 0 ? 0.5f : r.name.rfind("music_", 0) == 0 ? 0.7f : 0.85f);
    const std::string bytes = EncodeWav(b);
    if (!WriteIfChanged(dir / (r.name + ".wav"), bytes)) {
      std::fprintf(stderr, "soundgen: cannot write %s.wav in %s\n", r.name.c_str(), dir.c_str());
      return 1;
    }
    total += bytes.size();
    ++count;
  }
  // Reached only once every sound has been written. The stamp is rewritten even if no WAV changed,
  // and its total includes unchanged files.
  if (argc == 4) {
    std::ofstream stamp(argv[3], std::ios::trunc);
    stamp << count << " sounds, " << total << " bytes\n";
  }
  std::printf("soundgen: %d sounds, %.1f MB in %s\n", count, static_cast<double>(total) / 1e6, dir.c_str());
  return 0;
}
