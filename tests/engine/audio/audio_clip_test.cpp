// Clip headers: lengths known without decoding, for every shape of file we may meet.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace enginetest {
namespace {

using engine::ReadAudioInfo;

// Lowest byte first whatever the host's own order, because WAV and Ogg both store integers
// little-endian: 16 goes out as 10 00 00 00 in hex.
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}
// Low half before high half, so that the eight bytes together are little-endian as well.
void Put64(std::string& s, std::uint64_t v) {
  Put32(s, static_cast<std::uint32_t>(v));
  Put32(s, static_cast<std::uint32_t>(v >> 32));
}

// A PCM WAV: `extra` chunks go between fmt and data; `dataBytes` is what the header claims,
// `haveBytes` what follows.
std::string Wav(int rate, int channels, std::uint32_t dataBytes, std::uint32_t haveBytes, std::string extra = "") {
  std::string fmt = "fmt ";
  Put32(fmt, 16);
  Put16(fmt, 1);
  Put16(fmt, static_cast<std::uint16_t>(channels));
  Put32(fmt, static_cast<std::uint32_t>(rate));
  // Bytes per second, and then bytes per frame, follow from 16-bit samples: 44100 Hz stereo gives
  // 176400 and 4.
  Put32(fmt, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(fmt, static_cast<std::uint16_t>(channels * 2));
  Put16(fmt, 16);
  std::string data = "data";
  // The claimed size and the bytes appended are set apart so that a case can promise more than it
  // holds. A claim of 44100 with 22050 present must count as 11025 mono frames, or 0.5 s at 22050
  // Hz.
  Put32(data, dataBytes);
  data.append(haveBytes, '\0');
  std::string body = "WAVE" + fmt + extra + data;
  std::string out = "RIFF";
  // The RIFF size is taken from the bytes really present, so a shortened case misstates only its
  // data chunk.
  Put32(out, static_cast<std::uint32_t>(body.size()));
  return out + body;
}

// One page carrying one whole packet. The segment table has a single entry, so the packet must
// stay under 255 bytes; an entry of 255 would mean that the packet goes on.
std::string OggPage(std::uint64_t granule, const std::string& packet) {
  std::string p = "OggS";
  p.push_back(0);  // version
  p.push_back(0);  // type
  Put64(p, granule);
  Put32(p, 1);  // serial
  Put32(p, 0);  // sequence
  Put32(p, 0);  // checksum (not checked)
  p.push_back(1);
  p.push_back(static_cast<char>(packet.size()));
  return p + packet;
}

std::string VorbisId(int channels, int rate) {
  std::string s = "\x01vorbis";
  Put32(s, 0);
  s.push_back(static_cast<char>(channels));
  Put32(s, static_cast<std::uint32_t>(rate));
  s.append(12, '\0');
  return s;
}

std::string OpusHead(int channels, int preSkip) {
  std::string s = "OpusHead";
  s.push_back(1);
  s.push_back(static_cast<char>(channels));
  Put16(s, static_cast<std::uint16_t>(preSkip));
  // Opus granules count at 48 kHz whatever the input rate, so (48312 - 312) / 48000 gives the 1.0
  // s expected below.
  Put32(s, 48000);
  s.append(3, '\0');
  return s;
}

TEST(AudioClipTest, HeaderLengths) {
  std::string list = "LIST";
  // The size says 3 but 4 bytes are stored. A reader that skipped only 3 would look for the data
  // chunk one byte early.
  Put32(list, 3);
  list += "abc";
  list.push_back('\0');  // odd chunk sizes are padded
  struct Case {
    const char* name;
    std::string bytes;
    int rate, channels;
    double seconds;
  };
  const Case cases[] = {
      {"mono wav", Wav(22050, 1, 44100, 44100), 22050, 1, 1.0},
      {"stereo wav", Wav(44100, 2, 44100 * 4 / 2, 44100 * 4 / 2), 44100, 2, 0.5},
      {"wav with a chunk before data", Wav(8000, 1, 4000, 4000, list), 8000, 1, 0.25},
      {"truncated wav counts what is there", Wav(22050, 1, 44100, 22050), 22050, 1, 0.5},
      {"vorbis", OggPage(0, VorbisId(2, 44100)) + OggPage(0, "x") + OggPage(88200, "y"), 44100, 2, 2.0},
      {"opus minus its pre-skip", OggPage(0, OpusHead(1, 312)) + OggPage(48312, "z"), 48000, 1, 1.0},
  };
  for (const Case& c : cases) {
    std::string why;
    auto info = ReadAudioInfo(c.bytes, &why);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(info.has_value()) << c.name << ": " << why;
    EXPECT_EQ(info->sampleRate, c.rate) << c.name;
    EXPECT_EQ(info->channels, c.channels) << c.name;
    EXPECT_NEAR(info->Length(), c.seconds, 1e-9) << c.name;
  }
}

TEST(AudioClipTest, BadFilesSayWhy) {
  std::string noFmt = "RIFF";
  // 12 bytes follow: "WAVE", "data" and a zero size.
  Put32(noFmt, 12);
  noFmt += "WAVEdata";
  Put32(noFmt, 0);
  struct Case {
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {"", "not a WAV or OGG"},
      {"ID3\x03 mp3 data", "not a WAV or OGG"},
      {"RIFF\x04\0\0\0AVI ", "not a WAVE file"},
      {noFmt, "data chunk before the fmt chunk"},
      {Wav(0, 1, 10, 10), "bad format"},
      {Wav(22050, 1, 10, 10).substr(0, 30), "truncated fmt chunk"},
      {OggPage(0, std::string("\x01theora") + std::string(20, '\0')), "neither vorbis nor opus"},
      {"OggS", "truncated ogg"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(ReadAudioInfo(c.bytes, &why).has_value()) << c.why;
    // A substring match, so a message may say more than the words wanted here.
    EXPECT_NE(why.find(c.why), std::string::npos) << "wanted '" << c.why << "', got '" << why << "'";
  }
}

}  // namespace
}  // namespace enginetest
