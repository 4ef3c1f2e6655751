/*
 * Builds the sounds as recipes: small builder functions mix tones and noise bursts into a Buffer,
 * and Catalogue pairs each file name with a closure that calls one of them. Nothing is synthesised
 * until a closure runs. Noise generators are local to each call and seeded from fixed names or
 * numbers, so recipes share no state and can be built in any order. Within one recipe the layers
 * draw from the same generator in turn, so adding, removing or lengthening a noise layer shifts
 * the random values that follow it. One-shot buffers drop samples past their end, while Music and
 * Ambient use wrapping buffers.
 */
#include "tools/soundgen/catalogue.h"

#include <array>

namespace soundgen {
namespace {

// FNV-1a hash of a name, used as a noise seed. The same name gives the same noise on every run, so
// changing a key changes how the sound comes out. The multiplication relies on unsigned
// wrap-around at 32 bits.
std::uint32_t Seed(const std::string& name) {
  std::uint32_t h = 2166136261u;
  // Without the cast, bytes above 127 would sign-extend where char is signed, and the seed would
  // depend on the platform.
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// ---- interface ----

Buffer Click(double pitch) {
  Buffer b(0.09);
  // Tone is filled by position: wave, start and end frequency, attack, decay, length, gain, then
  // optional vibrato rate and depth. The length must fit the buffer, here 0.06 s within 0.09 s, or
  // the end is cut off.
  AddTone(b, 0, {Wave::Sine, 1800 * pitch, 900 * pitch, 0.001, 0.012, 0.06, 0.6f});
  AddTone(b, 0, {Wave::Triangle, 600 * pitch, 500 * pitch, 0.001, 0.02, 0.08, 0.3f});
  return b;
}

Buffer Hover() {
  Buffer b(0.08);
  AddTone(b, 0, {Wave::Sine, 1250, 1400, 0.004, 0.025, 0.07, 0.4f});
  return b;
}

Buffer Chime(std::vector<int> notes, double gap, double tail, Wave w = Wave::Triangle) {
  Buffer b(gap * static_cast<double>(notes.size()) + tail);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    double f = NoteHz(notes[i]);
    AddTone(b, gap * static_cast<double>(i), {w, f, f, 0.004, tail * 0.35, tail, 0.45f});
    // A quiet octave above, with a shorter decay than the main tone, so it brightens the onset and
    // is gone before the note ends.
    AddTone(b, gap * static_cast<double>(i), {Wave::Sine, f * 2, f * 2, 0.002, tail * 0.15, tail * 0.6, 0.15f});
  }
  return b;
}

Buffer Buzz() {
  Buffer b(0.3);
  // The two squares are slightly detuned, which makes them beat: 6 Hz apart at the start (150 and
  // 156), narrowing to 4 Hz at the end (110 and 114).
  AddTone(b, 0, {Wave::Square, 150, 110, 0.005, 0.12, 0.28, 0.35f});
  AddTone(b, 0, {Wave::Square, 156, 114, 0.005, 0.12, 0.28, 0.25f});
  return b;
}

// ---- bubbles, blips ----

Buffer Pop(double f0, double f1, double len) {
  // The extra 0.02 s leaves a little silence after the tone. The direction of the glide is up to
  // the caller: f0 below f1 rises, f0 above f1 falls.
  Buffer b(len + 0.02);
  AddTone(b, 0, {Wave::Sine, f0, f1, 0.002, len * 0.4, len, 0.7f});
  return b;
}

Buffer Blip(int midi) {
  Buffer b(0.05);
  double f = NoteHz(midi);
  AddTone(b, 0, {Wave::Square, f, f, 0.001, 0.015, 0.04, 0.25f});
  return b;
}

// ---- footsteps and foley ----

Buffer Step(const std::string& ground, int variant) {
  // Mixing the variant into the seed gives every footstep on the same ground its own noise, not
  // just a different filter setting.
  Noise rng(Seed(ground) + static_cast<std::uint32_t>(variant) * 7919u);
  Buffer b(0.22);
  // Scales most of the frequencies below. Variants 1 to 4 give 0.95, 1.05, 1.15 and 1.25, so
  // higher variants sound brighter.
  double vary = 0.85 + 0.1 * variant;
  if (ground == "grass") {
    AddNoise(b, 0, {2600 * vary, 1400 * vary, 0.8, true, 0.004, 0.05, 0.16, 0.8f}, rng);
    AddNoise(b, 0.02, {5200 * vary, 3000, 1.5, true, 0.002, 0.03, 0.1, 0.3f}, rng);
  } else if (ground == "sand") {
    AddNoise(b, 0, {1400 * vary, 700 * vary, 0.7, false, 0.015, 0.06, 0.2, 0.9f}, rng);
    AddNoise(b, 0.01, {4000, 2500, 2.0, true, 0.01, 0.04, 0.15, 0.25f}, rng);
  } else if (ground == "water") {
    // The cutoff rises here, while the other grounds let it fall.
    AddNoise(b, 0, {900 * vary, 2200 * vary, 2.5, true, 0.005, 0.07, 0.2, 0.7f}, rng);
    AddTone(b, 0.03, {Wave::Sine, 500 * vary, 1100 * vary, 0.003, 0.03, 0.08, 0.35f});
  } else if (ground == "leaves") {
    // Five short rustles, nominally 25 ms apart and each delayed by up to 10 ms at random. The
    // last ends by 0.1 + 0.01 + 0.06 = 0.17 s, inside the 0.22 s buffer.
    for (int k = 0; k < 5; ++k)
      AddNoise(b, 0.025 * k + 0.01 * rng.Unit(), {3500 * vary, 2500, 3.0, true, 0.002, 0.02, 0.06, 0.5f}, rng);
  } else if (ground == "wood") {  // floorboards: a hollow knock with a little creak
    AddTone(b, 0, {Wave::Triangle, 240 * vary, 170 * vary, 0.002, 0.04, 0.14, 0.6f});
    AddTone(b, 0.01, {Wave::Sine, 95 * vary, 80 * vary, 0.004, 0.06, 0.16, 0.45f});
    AddNoise(b, 0, {1200 * vary, 700, 1.0, true, 0.001, 0.025, 0.08, 0.35f}, rng);
  } else {  // stone: a knock
    AddTone(b, 0, {Wave::Sine, 180 * vary, 120 * vary, 0.002, 0.03, 0.1, 0.7f});
    AddNoise(b, 0, {1800 * vary, 900, 1.2, true, 0.001, 0.02, 0.06, 0.5f}, rng);
  }
  return b;
}

Buffer PageTurn(int variant) {
  Noise rng(Seed("page") + static_cast<std::uint32_t>(variant));
  Buffer b(0.45);
  // A slow swell whose end cutoff grows with the variant: 5600 Hz for variant 1, 8000 Hz for
  // variant 5. Svf caps cutoffs at 0.45 of the sample rate, about 9900 Hz, so much larger variants
  // would stop sounding different.
  AddNoise(b, 0, {1200, 5000 + 600.0 * variant, 1.2, true, 0.12, 0.12, 0.4, 0.6f}, rng);
  // A short tap that starts while the swell is still fading.
  AddNoise(b, 0.3, {3000, 2000, 1.0, true, 0.002, 0.02, 0.08, 0.4f}, rng);
  return b;
}

// A single noise sweep from cutoff c0 to c1. The envelope scales with len, peaking at 40% of it
// whatever the duration. Both cutoffs must be positive because the glide is computed from their
// ratio.
Buffer Whoosh(double c0, double c1, double len, std::uint32_t seed) {
  Noise rng(seed);
  Buffer b(len);
  AddNoise(b, 0, {c0, c1, 1.5, true, len * 0.4, len * 0.3, len, 0.7f}, rng);
  return b;
}

Buffer Splash(std::uint32_t seed) {
  Noise rng(seed);
  Buffer b(0.6);
  AddNoise(b, 0, {2500, 600, 0.8, false, 0.003, 0.12, 0.5, 0.8f}, rng);
  // Four rising droplets at 0.08, 0.16, 0.24 and 0.32 s. Their pitches are drawn after the burst
  // above has used one random value per sample, so changing the burst's length also changes the
  // droplets.
  for (int k = 0; k < 4; ++k) {
    double f = 600 + 500 * rng.Unit();
    AddTone(b, 0.08 + 0.08 * k, {Wave::Sine, f, f * 2.2, 0.002, 0.02, 0.05, 0.25f});
  }
  return b;
}

// A low tone falling from 1.6 f to f, such as 256 to 160 Hz for f = 160, under a dull noise hit.
// The whole part of f goes into the seed, so f must not be negative.
Buffer Thud(double f) {
  Noise rng(Seed("thud") + static_cast<std::uint32_t>(f));
  Buffer b(0.3);
  AddTone(b, 0, {Wave::Sine, f * 1.6, f, 0.002, 0.07, 0.25, 0.8f});
  AddNoise(b, 0, {900, 300, 0.9, false, 0.001, 0.03, 0.1, 0.4f}, rng);
  return b;
}

// A mended gear train turning: wooden teeth ticking over a soft hum, slowing a little at the end.
Buffer GearsTurning() {
  Noise rng(Seed("gears_turning"));
  Buffer b(3.2);
  double t = 0.05;
  for (int k = 0; t < 3.0; ++k) {
    // Alternates high and low ticks, starting with the high one.
    const double pitch = k % 2 ? 1.0 : 1.25;
    AddTone(b, t, {Wave::Triangle, 900 * pitch, 600 * pitch, 0.001, 0.015, 0.04, 0.35f});
    AddNoise(b, t, {2400, 1600, 1.2, true, 0.001, 0.01, 0.03, 0.25f}, rng);
    // The gap widens as t grows: about 0.0855 s after the first tick, close to 0.115 s near the
    // end. Ticks start before 3.0 s and last at most 0.04 s, so they fit the buffer.
    t += 0.085 + 0.03 * (t / 3.0);
  }
  AddTone(b, 0, {Wave::Sine, 110, 98, 0.3, 0.6, 3.2, 0.18f});
  Normalize(b, 0.7f);
  return b;
}

// Nine wavering saw voices between 140 and 230 Hz, each sinking to 80% of its pitch, over a bed of
// noise.
Buffer Crowd() {
  Noise rng(Seed("crowd"));
  Buffer b(1.6);
  for (int k = 0; k < 9; ++k) {
    double f = 140 + 90 * rng.Unit();
    // The possible delay grows with k: voice 0 starts at once, voice 8 anywhere up to 0.96 s.
    // Samples beyond 1.6 s are dropped by Buffer::Add.
    AddTone(b, 0.12 * k * rng.Unit(), {Wave::Saw, f, f * 0.8, 0.08, 0.5, 1.2, 0.12f, 5, 0.03});
  }
  AddNoise(b, 0, {700, 500, 0.8, true, 0.2, 0.8, 1.5, 0.3f}, rng);
  return b;
}

// ---- fanfares ----

Buffer Fanfare(std::vector<int> melody, double beat, int root) {
  // The melody needs at least one note, since the start of the final chord is found from size() -
  // 1. Seven notes at 0.13 s give 0.91 + 1.4 = 2.31 s.
  const double len = beat * static_cast<double>(melody.size()) + 1.4;
  Buffer b(len);
  for (std::size_t i = 0; i < melody.size(); ++i) {
    double f = NoteHz(melody[i]);
    // Inner notes last slightly longer than a beat so they run into each other; the last one rings
    // for 1.3 s.
    double hold = i + 1 == melody.size() ? 1.3 : beat * 1.1;
    AddTone(b, beat * static_cast<double>(i), {Wave::Saw, f, f, 0.01, hold * 0.7, hold, 0.22f, 5.5, 0.004});
    AddTone(b, beat * static_cast<double>(i), {Wave::Triangle, f, f, 0.01, hold * 0.8, hold, 0.3f});
  }
  double last = beat * static_cast<double>(melody.size() - 1);
  // A major triad on root that enters together with the last melody note, 0.78 s in for seven
  // notes at 0.13 s.
  for (int n : {root, root + 4, root + 7}) {
    double f = NoteHz(n);
    AddTone(b, last, {Wave::Triangle, f, f, 0.02, 0.9, 1.35, 0.22f});
  }
  return b;
}

// ---- music: loops built on a chord progression ----

struct Song {
  // Beats per minute; a bar is four beats.
  double bpm;
  int bars;
  std::vector<std::array<int, 3>> chords;  // one per bar, cycled
  std::vector<int> melody;                 // scale degrees per eighth, -1 rest, cycled
  std::vector<int> scale;                  // midi notes of the scale
  Wave lead;
  float leadGain, padGain, bassGain;
  std::uint32_t seed;
};

// Renders a song bar by bar. Chords and melody are cycled by modulo, so neither they nor the scale
// may be empty. At 96 bpm a beat is 0.625 s and 8 bars last 20 s.
Buffer Music(const Song& s) {
  const double beat = 60.0 / s.bpm;
  const double len = beat * 4 * s.bars;
  // The wrapping buffer makes the loop seamless: the lead note on the last eighth runs 0.4 beats
  // past the bar, and in the final bar that tail lands at the start.
  Buffer b(len, true);
  Noise rng(s.seed);
  for (int bar = 0; bar < s.bars; ++bar) {
    const auto& ch = s.chords[static_cast<std::size_t>(bar) % s.chords.size()];
    const double t0 = bar * 4 * beat;
    // Pad: the chord, held for the bar.
    for (int n : ch) {
      double f = NoteHz(n);
      AddTone(b, t0, {Wave::Triangle, f, f, 0.25, 3.0, 4 * beat, s.padGain, 4.5, 0.003});
    }
    // Bass: root on beats 1 and 3, fifth on the "and" of 4.
    for (int k : {0, 2}) {
      // Chords must be listed as root, third, fifth, because the bass takes ch[0] as root and
      // ch[2] as fifth.
      double f = NoteHz(ch[0] - 12);
      AddTone(b, t0 + k * beat, {Wave::Sine, f, f, 0.01, beat * 0.8, beat * 1.6, s.bassGain});
    }
    // Two octaves down puts the fifth below the root: for chord 60, 64, 67 the root plays 48 and
    // the fifth 43.
    AddTone(b, t0 + 3.5 * beat,
            {Wave::Sine, NoteHz(ch[2] - 24), NoteHz(ch[2] - 24), 0.01, 0.2, beat * 0.5, s.bassGain * 0.7f});
    // Lead: eighths from the melody pattern.
    for (int e = 0; e < 8; ++e) {
      int deg = s.melody[static_cast<std::size_t>(bar * 8 + e) % s.melody.size()];
      // A rest skips the random draw below too, so turning a note into a rest alters later
      // loudness and shaker noise.
      if (deg < 0) continue;
      // Degrees past the end of the scale continue an octave higher: with the seven notes of
      // Major(72), degree 7 gives 72 + 12 = 84.
      int note =
          s.scale[static_cast<std::size_t>(deg) % s.scale.size()] + 12 * (deg / static_cast<int>(s.scale.size()));
      double f = NoteHz(note);
      // Varies each note between 85% and 100% of leadGain so the repeats sound less mechanical.
      float g = s.leadGain * (0.85f + 0.15f * rng.Unit());
      AddTone(b, t0 + e * beat * 0.5, {s.lead, f, f, 0.008, beat * 0.35, beat * 0.9, g});
    }
    // Soft shaker on the off-beats.
    for (int e = 1; e < 8; e += 2)
      AddNoise(b, t0 + e * beat * 0.5, {6000, 6000, 2.0, true, 0.004, 0.025, 0.06, 0.08f}, rng);
  }
  return b;
}

// ---- ambience: loops of filtered noise and little events ----

Buffer Ambient(const std::string& kind, double len) {
  // Wrapping lets an event placed near the end carry on at the start of the loop.
  Buffer b(len, true);
  Noise rng(Seed(kind));
  // A bed of noise, its filter swaying slowly; made a little longer than the loop and the
  // extra crossfaded into the start, so the loop point is seamless.
  Svf f;
  const double base = kind == "lagoon" ? 500 : kind == "night" ? 900 : kind == "desert" ? 350 : 700;
  const long n = static_cast<long>(b.size());
  const long fade = kRate / 2;
  std::vector<float> bed(static_cast<std::size_t>(n + fade));
  for (long i = -2205; i < n + fade; ++i) {  // a short run-in so the filter has settled
    double t = static_cast<double>(i) / kRate;
    // The sines complete 2 and 5 whole cycles per loop, so the cutoff has the same value at both
    // ends. Other factors here should stay whole numbers. The sway stays within 0.5 to 1.5 times
    // base.
    double sway = 1.0 + 0.35 * std::sin(kTau * t / len * 2) + 0.15 * std::sin(kTau * t / len * 5);
    float v = f.Step(rng.Next(), base * sway, 0.7, kind == "lagoon");
    if (i >= 0) bed[static_cast<std::size_t>(i)] = 0.5f * v;
  }
  for (long i = 0; i < n; ++i) {
    float v = bed[static_cast<std::size_t>(i)];
    if (i < fade) {
      const double w = static_cast<double>(i) / fade;
      // At i = 0 the output is bed[n], the sample that follows the loop's last one, and by i =
      // fade it is the plain bed again. The squares of the two weights add up to 1, which keeps
      // the noise power steady through the fade.
      v = static_cast<float>(std::sqrt(w) * v + std::sqrt(1 - w) * bed[static_cast<std::size_t>(n + i)]);
    }
    b.s[static_cast<std::size_t>(i)] += v;
  }
  // Events.
  const int events = static_cast<int>(len * (kind == "desert" ? 0.6 : 2.5));
  for (int k = 0; k < events; ++k) {
    double at = len * rng.Unit();
    if (kind == "town" || kind == "forest") {  // birds: quick chirps
      double f0 = 2600 + 1800 * rng.Unit();
      int chirps = 2 + static_cast<int>(rng.Unit() * 3);
      for (int c = 0; c < chirps; ++c)
        AddTone(b, at + 0.09 * c, {Wave::Sine, f0, f0 * (1.2 + 0.3 * rng.Unit()), 0.005, 0.03, 0.07, 0.12f});
      if (kind == "forest")
        AddNoise(b, at + 0.5, {3000, 2000, 2.0, true, 0.2, 0.3, 0.8, 0.15f}, rng);  // rustling leaves
    } else if (kind == "lagoon") {                                                  // water lapping and drops
      AddNoise(b, at, {400, 900, 1.0, true, 0.3, 0.3, 1.0, 0.35f}, rng);
      double f0 = 700 + 600 * rng.Unit();
      AddTone(b, at + 0.4, {Wave::Sine, f0, f0 * 1.8, 0.002, 0.02, 0.05, 0.1f});
    } else if (kind == "night") {  // crickets
      double f0 = 4200 + 400 * rng.Unit();
      for (int c = 0; c < 6; ++c) AddTone(b, at + 0.045 * c, {Wave::Square, f0, f0, 0.003, 0.015, 0.03, 0.05f});
    } else {  // desert: a gust
      AddNoise(b, at, {300, 1200, 1.2, true, 1.0, 0.8, 2.5, 0.4f}, rng);
    }
  }
  return b;
}

// Seven notes per octave, so in Music degree 7 is the octave; in Pentatonic it is degree 5.
// Switching a song's scale therefore changes what its melody numbers mean.
std::vector<int> Major(int root) { return {root, root + 2, root + 4, root + 5, root + 7, root + 9, root + 11}; }
std::vector<int> Pentatonic(int root) { return {root, root + 2, root + 4, root + 7, root + 9}; }

}  // namespace

// Lists every sound in output order. Names become file names and must be unique, or a later sound
// would overwrite an earlier one. The prefixes music_ and ambient_ also select the loudness level
// in main.
std::vector<Recipe> Catalogue() {
  std::vector<Recipe> r;
  auto add = [&](std::string name, std::function<Buffer()> f) { r.push_back({std::move(name), std::move(f)}); };

  // Interface.
  add("click", [] { return Click(1.0); });
  add("hover", [] { return Hover(); });
  add("start_game", [] { return Chime({72, 76, 79, 84}, 0.07, 0.5); });
  add("Open", [] { return Chime({67, 74}, 0.06, 0.25); });
  add("Close", [] { return Chime({74, 67}, 0.06, 0.25); });
  add("Selection", [] { return Click(1.3); });
  add("Continue", [] { return Chime({76, 81}, 0.05, 0.2); });
  add("button_appears", [] { return Pop(500, 1300, 0.12); });
  add("error", [] { return Buzz(); });
  add("correct", [] { return Chime({79, 84}, 0.08, 0.35); });
  add("correct_input", [] { return Chime({84}, 0.05, 0.2); });
  add("incorrect_input", [] { return Buzz(); });
  add("hint_appearance", [] { return Chime({79, 83, 86}, 0.05, 0.3, Wave::Sine); });
  add("hint_button_press", [] { return Click(0.8); });
  add("hint_selected", [] { return Chime({86, 91}, 0.05, 0.3, Wave::Sine); });
  add("blink", [] { return Pop(1500, 2200, 0.05); });

  // Speech bubbles and typing.
  add("BubbleAppears", [] { return Pop(380, 900, 0.1); });
  add("BubbleDisappears", [] { return Pop(900, 380, 0.1); });
  add("Appear", [] { return Pop(450, 1100, 0.14); });
  // The loop index is captured by value, here and below, because the closures run long after the
  // loop has ended.
  for (int i = 1; i <= 3; ++i)
    add("bubble_pop_" + std::to_string(i), [i] { return Pop(300 + 120.0 * i, 1000 + 200.0 * i, 0.08); });
  for (int i = 1; i <= 4; ++i) add("type_" + std::to_string(i), [i] { return Blip(79 + 2 * i); });

  // Footsteps.
  for (const char* g : {"grass", "sand", "water", "leaves", "stone", "wood"})
    for (int i = 1; i <= 4; ++i)
      add(std::string("step_") + g + "_" + std::to_string(i), [g = std::string(g), i] { return Step(g, i); });

  // Pages and paper.
  for (int i = 1; i <= 3; ++i) add("page_turn_" + std::to_string(i), [i] { return PageTurn(i); });
  add("calendar", [] { return PageTurn(5); });
  // The last argument is the noise seed. Each Whoosh and Splash entry has its own number; reusing
  // one would give two sounds the same underlying noise.
  add("move_note_in", [] { return Whoosh(800, 3000, 0.3, 11); });
  add("move_note_out", [] { return Whoosh(3000, 800, 0.3, 12); });

  // Movement and objects.
  add("slide_in", [] { return Whoosh(600, 2500, 0.35, 21); });
  add("slide_out", [] { return Whoosh(2500, 600, 0.35, 22); });
  add("cup_slide", [] { return Whoosh(1500, 900, 0.25, 23); });
  add("turn_in", [] { return Whoosh(900, 2000, 0.25, 24); });
  add("dismiss_cloud", [] { return Whoosh(400, 2000, 0.6, 25); });
  add("stamps_in", [] { return Whoosh(700, 2200, 0.3, 26); });
  add("stamps_out", [] { return Whoosh(2200, 700, 0.3, 27); });
  for (int i = 1; i <= 4; ++i)
    add("stamp_swipe" + std::to_string(i),
        [i] { return Whoosh(1200.0 + 300 * i, 700, 0.2, 30 + static_cast<std::uint32_t>(i)); });
  add("select_stamp", [] { return Click(0.9); });
  add("select_piece", [] { return Click(1.1); });
  add("rotate_piece", [] { return Whoosh(1800, 2400, 0.12, 41); });
  add("return_piece", [] { return Whoosh(2000, 900, 0.2, 42); });
  add("put_piece", [] { return Thud(160); });
  add("drop", [] { return Thud(110); });
  add("place_coffee", [] { return Thud(320); });
  add("stand_up", [] { return Whoosh(500, 1200, 0.3, 43); });
  add("sit_down", [] { return Thud(140); });
  add("run", [] { return Whoosh(600, 1600, 0.4, 44); });
  add("return", [] { return Whoosh(1600, 600, 0.4, 45); });
  add("short_return", [] { return Whoosh(1400, 700, 0.2, 46); });
  add("wake_up", [] { return Chime({67, 71, 74}, 0.1, 0.4, Wave::Sine); });
  add("open_curtains", [] { return Whoosh(400, 1800, 1.0, 47); });
  add("close_curtains", [] { return Whoosh(1800, 400, 1.0, 48); });
  add("make_coffee", [] { return Whoosh(300, 700, 1.2, 49); });
  add("heat", [] { return Whoosh(250, 500, 1.0, 50); });
  add("boost", [] { return Splash(51); });
  add("angry_crowd", [] { return Crowd(); });
  add("reload_crosshair", [] { return Chime({60, 67}, 0.12, 0.2, Wave::Square); });
  add("throw_powder", [] { return Whoosh(2000, 5000, 0.35, 52); });
  for (int i = 1; i <= 4; ++i) {
    add("shoot_" + std::to_string(i),
        [i] { return Whoosh(1500.0 + 250 * i, 4500, 0.25, 60 + static_cast<std::uint32_t>(i)); });
    add("start_" + std::to_string(i), [i] { return Chime({60 + 2 * i, 64 + 2 * i}, 0.09, 0.3); });
    add("take_" + std::to_string(i), [i] { return Click(0.7 + 0.1 * i); });
    add("put_" + std::to_string(i), [i] { return Thud(200.0 + 30 * i); });
  }
  for (int i = 1; i <= 3; ++i) {
    add("splash_item" + std::to_string(i), [i] { return Splash(70 + static_cast<std::uint32_t>(i)); });
    add("select_item" + std::to_string(i), [i] { return Pop(600.0 + 100 * i, 1200.0 + 100 * i, 0.08); });
    add("release_item" + std::to_string(i),
        [i] { return Whoosh(1800, 900.0 + 100 * i, 0.25, 80 + static_cast<std::uint32_t>(i)); });
    add("object_found" + std::to_string(i), [i] { return Chime({76 + i, 80 + i, 83 + i}, 0.06, 0.4); });
  }
  // Continues the series above: 76 + i, 80 + i, 83 + i with i = 4.
  add("object_found4", [] { return Chime({80, 84, 87}, 0.06, 0.4); });  // the tent draws from four

  // Fanfares.
  add("fanfare", [] { return Fanfare({67, 72, 76, 79, 76, 79, 84}, 0.13, 72); });
  add("minigame_completed", [] { return Fanfare({60, 64, 67, 72, 67, 72}, 0.14, 60); });
  add("gears_turning", [] { return GearsTurning(); });
  add("puzzle_complete", [] { return Fanfare({72, 74, 76, 79, 84}, 0.1, 72); });

  // Music loops (16 bars would be long; 8 bars at these tempos is 14 to 21 seconds).
  add("music_town", [] {
    return Music(
        {96,
         8,
         {{60, 64, 67}, {57, 60, 64}, {65, 69, 72}, {67, 71, 74}},
         {0, -1, 2, 4, 5, 4, 2, -1, 1, 2, 4, -1, 2, 1, 0, -1, 4, 5, 7, 5, 4, 2, 4, -1, 2, 1, 2, 4, 1, -1, 0, -1},
         Major(72),
         Wave::Triangle,
         0.22f,
         0.07f,
         0.3f,
         101});
  });
  add("music_map", [] {
    return Music({84,
                  8,
                  {{65, 69, 72}, {60, 64, 67}, {62, 65, 69}, {67, 71, 74}},
                  {4, -1, 3, 2, 1, -1, 2, -1, 4, 5, 4, 2, 0, -1, -1, -1},
                  Pentatonic(72),
                  Wave::Sine,
                  0.25f,
                  0.08f,
                  0.28f,
                  102});
  });
  // A square wave sounds louder than a sine or triangle of equal gain; leadGain is 0.12 here
  // against 0.22 to 0.25 in the other songs.
  add("music_minigame", [] {
    return Music({128,
                  8,
                  {{62, 66, 69}, {59, 62, 66}, {67, 71, 74}, {69, 73, 76}},
                  {0, 2, 4, 2, 5, 4, 2, 4, 0, 2, 4, 7, 5, 4, 2, -1},
                  Major(74),
                  Wave::Square,
                  0.12f,
                  0.06f,
                  0.3f,
                  103});
  });
  // Six bars over four chords: bars 5 and 6 reuse the first two chords before the loop restarts.
  // The two-bar melody fits three times.
  add("music_calm", [] {
    return Music({72,
                  6,
                  {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                  {4, -1, -1, 2, -1, -1, 1, -1, 0, -1, -1, -1, 2, -1, 3, -1},
                  Pentatonic(69),
                  Wave::Sine,
                  0.25f,
                  0.09f,
                  0.25f,
                  104});
  });
  add("music_menu", [] {
    return Music({90,
                  8,
                  {{60, 64, 67}, {65, 69, 72}, {57, 60, 64}, {67, 71, 74}},
                  {2, -1, 4, -1, 3, 2, 1, -1, 0, -1, 1, 2, 4, -1, -1, -1},
                  Major(72),
                  Wave::Triangle,
                  0.22f,
                  0.08f,
                  0.28f,
                  105});
  });

  // Ambience loops.
  for (const char* kind : {"town", "forest", "lagoon", "night", "desert"})
    add(std::string("ambient_") + kind, [k = std::string(kind)] { return Ambient(k, 8.0); });
  return r;
}

}  // namespace soundgen
