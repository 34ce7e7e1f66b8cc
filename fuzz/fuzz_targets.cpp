// The fuzz targets over the game's own readers.
#include "fuzz/fuzz_targets.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/prefab.h"
#include "engine/sprite_atlas.h"
#include "engine/ui_registration.h"
#include "framework/data_table.h"
#include "framework/event_pool.h"
#include "framework/framework_registry.h"
#include "framework/localization_component.h"
#include "framework/resource_component.h"
#include "game/core/big_integer.h"
#include "game/core/game_entry.h"
#include "game/core/localization/xml_localization_helper.h"
#include "game/data/data_row_registry.h"
#include "game/host/mobile_sdk_component.h"
#include "game/host/purchase_data.h"
#include "game/phases/game_registration.h"

namespace fuzz {
namespace {

// Hands one fuzz input to a reader and drops what it returns, so what counts is whether the call
// ends normally. The big-integer target goes further and checks a round trip through text. The
// prefab and scene targets share one parse helper, which registers the component types before its
// first parse. The callback target builds a small registry, initialises GameEntry from it for the
// run and replaces it at the end.
void ParsePrefab(std::string_view input, const char* assetName) {
    // A function-local static runs its initialiser once per process, so later inputs reuse the
    // registered types.
    static const bool registered = [] {
        engine::RegisterPresentationTypes();
        Quillory::RegisterGameTypes();
        return true;
    }();
    (void)registered;
    (void)engine::Prefab::Parse(input, assetName);
}

}  // namespace

void BigIntegerText(std::string_view input) {
    try {
        const Quillory::BigInteger value(input);
        // A mismatch aborts, since an exception of the type caught below would pass as an ordinary
        // refusal.
        if (Quillory::BigInteger(value.ToString()) != value) std::abort();
    } catch (const Quillory::BigIntegerException&) {}
}

void DataTableRows(std::string_view input) {
    if (input.empty()) return;
    // The unsigned cast keeps bytes from 0x80 up from giving a negative index; byte 200 gives 200
    // % 29 = 26, the 27th row type.
    const int pick = static_cast<unsigned char>(input.front()) % 29;
    const std::string text(input.substr(1));
    int index = 0;
    Quillory::ForEachDataRowType([&]<class Row>(std::string_view tableName) {
        if (index++ != pick) return;
        framework::DataTable<Row> table{std::string(tableName)};
        (void)table.Parse(std::string(tableName), text, {}, [] { return std::make_unique<Row>(); });
    });
}

void Dictionary(std::string_view input) {
    framework::ResourceComponent resource;
    framework::EventPool events;
    framework::LocalizationComponent localization(resource, events);
    localization.SetLanguage(framework::Language::English);
    Quillory::XmlLocalizationHelper helper;
    (void)helper.ParseDictionary(localization, std::string(input), {});
}

void Template(std::string_view input) { ParsePrefab(input, "Assets/Fuzz/Item.prefab"); }

void Scene(std::string_view input) { ParsePrefab(input, "Assets/Fuzz/Main.scene"); }

void SpriteAtlas(std::string_view input) { (void)engine::SpriteAtlas::Parse(input, "Fuzz", "Assets/Fuzz.spriteatlas"); }

void PurchaseRecord(std::string_view input) { (void)Quillory::PurchaseData::Parse(std::string(input)); }

void HostCallback(std::string_view input) {
    // Without a newline the whole input is the method and the argument is empty; later newlines
    // stay in the argument.
    const std::size_t split = input.find('\n');
    const std::string method(input.substr(0, split));
    const std::string argument(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    framework::FrameworkRegistry registry;
    registry.Add<framework::EventPool>();
    auto& bridge = registry.Add<Quillory::MobileSDKComponent>();
    Quillory::GameEntry::InitBuiltinComponents(registry);
    Quillory::GameEntry::InitCustomComponents(registry);
    bridge.InitAndroidSDK();
    bridge.OnHostMessage(method, argument);
    registry.Update(0.1f, 0.1f);
    registry.Shutdown();
    // The local registry is destroyed on return, so GameEntry is first set up again from empty
    // ones.
    Quillory::GameEntry::InitBuiltinComponents(framework::FrameworkRegistry{});
    Quillory::GameEntry::InitCustomComponents(framework::FrameworkRegistry{});
}

}  // namespace fuzz
