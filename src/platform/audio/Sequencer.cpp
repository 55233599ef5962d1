/*
 * Turns text patterns into sound mixed into one loop buffer. A pattern is split into tokens, the
 * tokens become note events with a start step and a length, and each event is rendered as one or
 * more tones, with optional echoes and breath noise. Drum patterns skip the events and call a hit
 * function for each strike. Breath and hits draw seeds from one running state, so the order of the
 * calls decides which noise each gets. Take moves the buffer out and therefore comes last.
 */
#include "platform/audio/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace lanehop {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

struct NoteEvent {
    int step = 0;
    int length = 1;
    int midi = 60;
};

// The tokens are views into the text, which must outlive them. Repeated spaces give empty pieces,
// and these are dropped along with bar lines so that neither takes up a step.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view token = text.substr(pos, end - pos);
        if (!token.empty() && token != "|") tokens.push_back(token);
        pos = end + 1;
    }
    return tokens;
}

// Gives the MIDI number, or -1 if the name is malformed. "F#4" starts from 5 for F, adds 1 for the
// sharp and 12 * (4 + 1) for the octave, giving 66.
int NoteNumber(std::string_view name) {
    static constexpr int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int midi = kPitch[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#' || name[pos] == 'b') midi += name[pos++] == '#' ? 1 : -1;
    if (pos >= name.size() || name[pos] < '0' || name[pos] > '8') return -1;
    return midi + 12 * (name[pos] - '0' + 1);
}

std::vector<int> NoteList(std::string_view text, char separator) {
    std::vector<int> notes;
    std::size_t pos = 0;
    // Pieces that are not notes are skipped, which is how "." becomes an empty list and so a rest.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find(separator, pos), text.size());
        const int midi = NoteNumber(text.substr(pos, end - pos));
        if (midi >= 0) notes.push_back(midi);
        pos = end + 1;
    }
    return notes;
}

// Tokens run round the tune cyclically; a note token ends what sounded before it.
template <typename NotesAt>
std::vector<NoteEvent> Sequence(const std::vector<std::string_view>& tokens, int totalSteps,
                                NotesAt notesAt) {
    std::vector<NoteEvent> done;
    std::vector<NoteEvent> open;
    for (int step = 0; step < totalSteps && !tokens.empty(); ++step) {
        const std::string_view token = tokens[static_cast<std::size_t>(step) % tokens.size()];
        // A hold lengthens whatever is open and does nothing after a rest. Over four steps, "C4 -
        // - ." gives one event at step 0 with length 3.
        if (token == "-") {
            for (NoteEvent& n : open) ++n.length;
            continue;
        }
        done.insert(done.end(), open.begin(), open.end());
        open.clear();
        for (int midi : notesAt(token, step)) open.push_back({step, 1, midi});
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace

// At 120 bpm this is 22050 * 60 / 480 = 2756.25, rounded to 2756 samples. The tempo must be above
// zero.
int Sequencer::StepSamples(float bpm) {
    return static_cast<int>(std::lround(kRate * 60.0f / (bpm * 4.0f)));
}

// The buffer's size is computed from steps_, so steps_ must stay declared before buffer_.
Sequencer::Sequencer(int stepSamples, int stepsPerBar, int bars)
    : stepSamples_(stepSamples),
      stepsPerBar_(stepsPerBar),
      steps_(stepsPerBar * bars),
      buffer_(static_cast<std::size_t>(stepSamples) * steps_, 0.0f) {}

void Sequencer::Melody(std::string_view pattern, const Instrument& instrument, float gain) {
    const auto events =
        Sequence(Tokens(pattern), steps_, [](std::string_view token, int) { return NoteList(token, '+'); });
    for (const NoteEvent& e : events) Note(e.step, e.length, e.midi, instrument, gain);
}

void Sequencer::Chords(std::string_view pattern, std::initializer_list<std::string_view> chords,
                       const Instrument& instrument, float gain) {
    const std::vector<std::string_view> perBar(chords);
    const auto events = Sequence(Tokens(pattern), steps_, [&](std::string_view token, int step) {
        const std::vector<int> chord = NoteList(perBar[(step / stepsPerBar_) % perBar.size()], ' ');
        if (token == "x") return chord;
        // The digit counts from 1: "3" over "C3 E3 G3" picks G3. A number beyond the chord, or a
        // ".", gives an empty list and so a rest.
        const int k = token[0] - '1';
        return k >= 0 && k < static_cast<int>(chord.size()) ? std::vector<int>{chord[k]} : std::vector<int>{};
    });
    for (const NoteEvent& e : events) Note(e.step, e.length, e.midi, instrument, gain);
}

void Sequencer::Drums(std::string_view pattern, Hit hit, float gain) {
    const std::vector<std::string_view> tokens = Tokens(pattern);
    for (int step = 0; step < steps_ && !tokens.empty(); ++step) {
        const std::string_view token = tokens[static_cast<std::size_t>(step) % tokens.size()];
        if (token != "x" && token != "o") continue;
        // Drawn only for steps that strike, so adding a hit shifts the seeds of all later ones.
        const uint32_t seed = NextSeed();
        hit(*this, Start(step), token == "x" ? gain : 0.5f * gain, seed);
    }
}

void Sequencer::AddTone(long start, const Synth::Tone& tone) {
    Synth::AddLoopedTone(buffer_, start, tone);
}

void Sequencer::AddNoise(long start, const Synth::Noise& noise) {
    Synth::AddLoopedNoise(buffer_, start, noise);
}

Synth::Buffer Sequencer::Take() {
    return std::move(buffer_);
}

float Sequencer::StepSeconds() const {
    return static_cast<float>(stepSamples_) / kRate;
}

// The gate closes a little before the next step, so repeated notes are heard as separate notes.
void Sequencer::Note(int step, int length, int midi, const Instrument& instrument, float gain) {
    Synth::Tone tone = instrument.tone;
    // With steps of 0.125 s a one-step note is held for 0.125 - 0.02 = 0.105 s. The hold is never
    // shorter than the attack, so the ramp can finish before the release begins.
    tone.env.hold = std::max(tone.env.attack, length * StepSeconds() - std::min(0.02f, 0.3f * StepSeconds()));
    float level = gain;
    // With echoSteps 3 and echoGain 0.5 a note at step 0 sounds at steps 0, 3 and 6 with gains 1,
    // 0.5 and 0.25 times its own.
    for (int echo = 0; echo < (instrument.echoSteps > 0 ? 3 : 1); ++echo) {
        Voice(tone, Start(step + echo * instrument.echoSteps), static_cast<float>(midi), instrument, level);
        level *= instrument.echoGain;
    }
}

void Sequencer::Voice(Synth::Tone tone, long start, float midi, const Instrument& instrument, float gain) {
    const float cents = instrument.detuneCents / 100.0f;
    const int voices = cents > 0.0f ? 2 : 1;
    // Two detuned voices share the gain, so adding width does not double the level.
    tone.gain *= gain / voices;
    for (int v = 0; v < voices; ++v) {
        tone.hz = Synth::MidiHz(midi + (voices == 2 ? (v == 0 ? -cents : cents) : 0.0f));
        AddTone(start, tone);
    }
    if (instrument.breath > 0.0f) {
        // The noise is centred an octave above the note and follows the tone's envelope, so both
        // end together.
        AddNoise(start, {.env = tone.env,
                         .gain = gain * instrument.breath,
                         .hz = Synth::MidiHz(midi) * 2.0f,
                         .q = 3.0f,
                         .seed = NextSeed()});
    }
}

}  // namespace lanehop
