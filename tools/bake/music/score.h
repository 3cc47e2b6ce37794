#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::music {

// What a sound is for decides its shape and how loud it is made.
struct Role {
    enum class Form {
        StageLoop,  // on the one grid that all the characters share
        Loop,
        OneShot,
    };

    std::string_view name;
    Form form = Form::OneShot;
    double loudness = 0;  // LUFS, as the player hears it
    double weight = 0;    // how hard it is mastered against its ceiling, which shapes its punch
    double ceiling = 1;   // the highest sample allowed while it is mastered
    bool followsChords = false;
    // In dBFS, the highest sample that it is heard with. 2 dB under full scale keeps the peaks between samples
    // and the encoder's ripple under -1 dBTP.
    double peak = -2;
};

// A slide to another pitch, without striking the note again.
struct Slide {
    double arrival = 0;  // seconds into the note
    int semitones = 0;   // from the struck pitch
};

struct Note {
    double start = 0;  // seconds
    double length = 0;
    std::vector<int> keys;  // several for a chord
    int velocity = 0;
    bool scoop = false;
    bool fall = false;
    std::vector<Slide> slides;
    std::string syllable;
};

// One instrument and its notes. content/README.md explains the settings.
struct Track {
    int line = 0;
    int bank = 0;
    int program = 0;
    std::vector<Note> notes;

    double level = 0;
    double pan = 0;
    double transpose = 0;
    double cents = 0;
    double gate = 90;
    double early = 0;
    double strum = 0;
    double vibrato = 0;
    double attack = 100;
    double release = 100;
    double drive = 0;
    double wah = 0;
    double highpass = 0;
    double lowpass = 0;
    double echo = 0;
    double reverb = 0;
};

struct Score {
    std::string file;
    Role role;
    double beat = 0;  // seconds
    double length = 0;
    std::vector<Track> tracks;
};

// Throws Error, naming the file and the line, on a broken score.
Score ParseScore(const std::string& text, const std::string& file);

}  // namespace bake::music
