/*
 * Turns resolved JSON into a Recipe, checking every key on the way. Each reader starts from the
 * defaults in the structs and overwrites just the keys that are present, then refuses keys it
 * never asked for. Voices may hold whole recipes, so ReadRecipe and ReadVoice call each other.
 * Errors gather the keys they pass through, as in "voices: bang: decay: expected a number from
 * 0.0001 to 30.0".
 */
#include "bake/sound/recipe.h"

#include <map>

#include "bake/settings_reader.h"

namespace bake {
namespace {

// Above zero, because decays and glide times are divided by later.
constexpr double kShortest = 0.0001;
constexpr double kLongest = 30;
// Above zero, because a glide moves by the ratio of neighbouring frequencies.
constexpr double kLowestHertz = 0.1;
constexpr double kHighestHertz = 20000;
constexpr double kMostGain = 100;

double ReadHertz(const Json& json) {
  return SettingsReader::InRange(json, kLowestHertz, kHighestHertz);
}
double ReadTime(const Json& json) { return SettingsReader::InRange(json, kShortest, kLongest); }

Wave ReadWave(const Json& json) {
  static const std::map<std::string, Wave> kWaves = {
      {"white", Wave::White}, {"pink", Wave::Pink},        {"brown", Wave::Brown},
      {"sine", Wave::Sine},   {"crackle", Wave::Crackle},  {"square", Wave::Square},
      {"saw", Wave::Saw},     {"triangle", Wave::Triangle}};
  // A value that is not a string makes get throw, and With adds the key to that error too.
  const auto found = kWaves.find(json.get<std::string>());
  if (found == kWaves.end()) throw std::runtime_error("unknown wave " + json.dump());
  return found->second;
}

Glide ReadGlide(const Json& json) {
  // A bare number becomes a glide of one point. An empty array also goes to ReadHertz, which
  // refuses it, so a glide that was read has at least one point; an empty one means the key was
  // absent.
  if (!json.is_array() || json.empty()) return {ReadHertz(json)};
  Glide glide;
  for (const Json& point : json) glide.push_back(ReadHertz(point));
  return glide;
}

std::vector<Mode> ReadModes(const Json& json) {
  std::vector<Mode> modes;
  for (const Json& mode : json) {
    // A bare number has size 1 and is refused here as well. The gain has no range, so a mode may
    // be negative and start in opposite phase.
    if (mode.size() != 3) throw std::runtime_error("a mode is [hertz, gain, decay]");
    modes.push_back({ReadHertz(mode.at(0)), mode.at(1).get<double>(), ReadTime(mode.at(2))});
  }
  return modes;
}

Wobble ReadWobble(const Json& json) {
  if (json.size() != 2) throw std::runtime_error("expected [hertz, depth]");
  // With a depth of at most 1, one plus the swing never falls below zero, so neither pitch nor
  // loudness changes sign.
  return {ReadHertz(json.at(0)), SettingsReader::InRange(json.at(1), 0, 1)};
}

Repeat ReadRepeat(const Json& json) {
  Repeat repeat;
  SettingsReader reader(json);
  // The range is checked before the cast to int, which drops the fraction: 2.7 gives 2 strikes,
  // while 0.5 is refused.
  reader.Get("count", repeat.count, 1, 500);
  reader.Get("interval", repeat.interval, kShortest, kLongest);
  reader.Get("gain", repeat.gain, 0, 2);
  reader.Get("pitch", repeat.pitch, 0.25, 4);
  reader.Get("jitter", repeat.jitter, 0, 1);
  reader.RefuseOtherKeys();
  return repeat;
}

Voice ReadVoice(const std::string& name, const Json& json) {
  Voice voice;
  voice.name = name;
  SettingsReader reader(json);
  reader.With("wave", [&](const Json& value) { voice.wave = ReadWave(value); });
  reader.With("sound", [&](const Json& value) {
    // The nested sound is read as a complete recipe with its own defaults and checks. It must be
    // an object by now, as a name left in its place would be refused.
    voice.sound = std::make_shared<Recipe>(ReadRecipe(value));
  });
  reader.With("frequency", [&](const Json& value) { voice.frequency = ReadGlide(value); });
  reader.With("modes", [&](const Json& value) { voice.modes = ReadModes(value); });
  reader.With("lowpass", [&](const Json& value) { voice.lowpass = ReadGlide(value); });
  reader.With("highpass", [&](const Json& value) { voice.highpass = ReadGlide(value); });
  reader.With("bandpass", [&](const Json& value) { voice.bandpass = ReadGlide(value); });
  reader.With("glide", [&](const Json& value) { voice.glide = ReadTime(value); });
  reader.With("decay", [&](const Json& value) { voice.decay = ReadTime(value); });
  reader.With("vibrato", [&](const Json& value) { voice.vibrato = ReadWobble(value); });
  reader.With("tremolo", [&](const Json& value) { voice.tremolo = ReadWobble(value); });
  reader.With("repeat", [&](const Json& value) { voice.repeat = ReadRepeat(value); });
  reader.Get("resonance", voice.resonance, 0.1, 100);
  reader.Get("start", voice.start, 0, kLongest);
  reader.Get("attack", voice.attack, 0, kLongest);
  reader.Get("hold", voice.hold, 0, kLongest);
  reader.Get("pitch", voice.pitch, 0.05, 20);
  reader.Get("drive", voice.drive, 0, kMostGain);
  reader.Get("gain", voice.gain, 0, kMostGain);
  // Must follow every With and Get, since those calls are what make a key known.
  reader.RefuseOtherKeys();
  return voice;
}

std::vector<Voice> ReadVoices(const Json& json) {
  std::vector<Voice> voices;
  SettingsReader reader(json);
  for (const auto& item : json.items()) {
    // Voice names are free, so there is no key to refuse; With serves to put the voice's name into
    // errors.
    reader.With(item.key(),
                [&](const Json& value) { voices.push_back(ReadVoice(item.key(), value)); });
  }
  return voices;
}

Echo ReadEcho(const Json& json) {
  Echo echo;
  SettingsReader reader(json);
  reader.Get("mix", echo.mix, 0, kMostGain);
  reader.Get("delay", echo.delay, kShortest, kLongest);
  // Below 1, so that the echoes die away: at the limit each one still keeps 95% of the last.
  reader.Get("feedback", echo.feedback, 0, 0.95);
  reader.Get("lowpass", echo.lowpass, kLowestHertz, kHighestHertz);
  reader.RefuseOtherKeys();
  return echo;
}

Reverb ReadReverb(const Json& json) {
  Reverb reverb;
  SettingsReader reader(json);
  reader.Get("mix", reverb.mix, 0, kMostGain);
  reader.Get("decay", reverb.decay, kShortest, kLongest);
  reader.Get("size", reverb.size, 0.05, 10);
  reader.Get("lowpass", reverb.lowpass, kLowestHertz, kHighestHertz);
  reader.RefuseOtherKeys();
  return reverb;
}

}  // namespace

Recipe ReadRecipe(const Json& json) {
  Recipe recipe;
  SettingsReader reader(json);
  reader.With("voices", [&](const Json& value) { recipe.voices = ReadVoices(value); });
  reader.With("echo", [&](const Json& value) { recipe.echo = ReadEcho(value); });
  reader.With("reverb", [&](const Json& value) { recipe.reverb = ReadReverb(value); });
  reader.Get("length", recipe.length, 0.005, kLongest);
  // No range here or for the seed: the JSON conversion itself throws on a wrong type such as a
  // string.
  reader.Get("loop", recipe.loop);
  reader.Get("pitch", recipe.pitch, 0.05, 20);
  reader.Get("stretch", recipe.stretch, 0.05, 20);
  reader.Get("drive", recipe.drive, 0, kMostGain);
  reader.Get("gain", recipe.gain, 0, 1);
  reader.Get("seed", recipe.seed);
  reader.RefuseOtherKeys();
  // Catches both a missing and an empty "voices", in nested sounds too.
  if (recipe.voices.empty()) throw std::runtime_error("a sound needs voices");
  return recipe;
}

}  // namespace bake
