#pragma once
// Authors older save files in the current data folder with the format's own writer and the
// built-in key material, as an earlier version of the game left them, and takes them apart again
// so that tests can damage one layer at a time.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Testing::OlderSaves {

using Bytes = std::vector<uint8_t>;

// The whole file of a game object in the written form (header, encrypted, checked, compressed).
Bytes FileBytes(const nlohmann::ordered_json& game);
// The same form around any envelope text (for envelopes the game never wrote).
Bytes FileBytesOfEnvelope(const std::string& envelopeText);
// Writes a file of the data folder.
void WriteFile(const std::string& name, const Bytes& bytes);
Bytes ReadFile(const std::string& name);
// Writes `game` as the named save file.
void WriteSave(const std::string& name, const nlohmann::ordered_json& game);

// Decrypted plain body (check value then data) of a written file, and the file again from one.
Bytes PlainBody(const Bytes& file);
Bytes FileOfPlainBody(const Bytes& plain);

// A player of levels 1 to 7 with coins, boosters, lives, wardrobe and social records, under "gd".
nlohmann::ordered_json SevenLevelPlayer();

}  // namespace Testing::OlderSaves
