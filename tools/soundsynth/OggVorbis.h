#pragma once
// Ogg Vorbis files from synthesized mono samples, through libvorbisenc.
//
// The stream's serial number is fixed and the comment header carries only the encoder's
// vendor string, so the same samples always give the same bytes: a build is reproducible.

#include <filesystem>
#include <string>
#include <vector>

namespace kalameh::sound {

// Writes samples (within [-1, 1]) at rate as a variable-bit-rate Vorbis stream of the
// given quality (-0.1 .. 1.0). On a fault returns false and says why in error.
//
// A loop is encoded as it plays: a few milliseconds of its start follow its end into the
// encoder, so its last samples are coded against what really comes after them rather
// than an edge, and the final packet's granule position ends the stream at the loop's
// own length (decoders drop the rest, as they drop the padding of any last block). Only
// the final packet may reach past that length, so the lead is shortened until it does,
// or left out.
bool WriteOggVorbis(const std::filesystem::path& file, const std::vector<float>& samples, int rate, float quality,
                    bool loop, std::string& error);

// The first channel of an Ogg Vorbis file, decoded; empty when it cannot be read.
std::vector<float> ReadOggVorbis(const std::filesystem::path& file);

}  // namespace kalameh::sound
