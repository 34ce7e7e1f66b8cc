// The fuzz targets: each reads one input as outside text the game takes in - a big-integer text, a data
// table, a dictionary, a template, a scene, a sprite atlas, a purchase record, a host callback - and must
// end with a value or an error, never a crash, a hang or an uncaught exception. Built into every build so
// that tests/fuzz replays the seed corpus (fuzz/corpus/<target>/) as regression cases; the libFuzzer
// drivers (fuzz/fuzzer.cpp) are built only with QUILLORY_FUZZ.
#pragma once

#include <string_view>

namespace fuzz {

using Target = void (*)(std::string_view input);

// A big integer read from the text; one that reads prints back to a text that reads to the same value.
void BigIntegerText(std::string_view input);
// The first byte picks one of the 29 row classes; the rest is that table's text.
void DataTableRows(std::string_view input);
// A dictionary document, read for the current language (English).
void Dictionary(std::string_view input);
// A ".prefab" template and a ".scene", parsed with every component type of the game known.
void Template(std::string_view input);
void Scene(std::string_view input);
void SpriteAtlas(std::string_view input);
void PurchaseRecord(std::string_view input);
// "<method>\n<argument>" handed to the host bridge as a callback.
void HostCallback(std::string_view input);

struct NamedTarget {
    std::string_view name;  // the target's fuzzer is fuzz_<name>, its seed corpus fuzz/corpus/<name>/
    Target run;
};

inline constexpr NamedTarget kTargets[] = {
    {"big_integer", BigIntegerText},
    {"data_table", DataTableRows},
    {"dictionary", Dictionary},
    {"template", Template},
    {"scene", Scene},
    {"sprite_atlas", SpriteAtlas},
    {"purchase_record", PurchaseRecord},
    {"host_callback", HostCallback},
};

}  // namespace fuzz
