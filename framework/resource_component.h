// The resource service: loads assets named by "Assets/..." paths from an asset source (a folder on disk
// or, in tests, memory) and decodes them by kind. Every request is answered through its callbacks in a
// later framework update, never inside the call. Text and bytes are built in; other layers register the
// decoders of their kinds (templates, scenes, sprite atlases, fonts, materials, sounds).
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/framework_component.h"

namespace framework {

enum class AssetKind { Text, Bytes, Template, Scene, SpriteAtlas, Font, Material, Sound };

const char* AssetKindName(AssetKind kind);

enum class LoadResourceStatus { Success, NotExist, TypeError, AssetError };

const char* LoadResourceStatusName(LoadResourceStatus status);

// Where asset bytes come from.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // Reads the asset with the given checked name ("Assets/Game/..."); false with an error text when absent.
    virtual bool Read(const std::string& assetName, std::string& bytes, std::string& errorText) const = 0;
};

// Assets on disk: "Assets/Game/X" is the file "<root>/Game/X". The folder is content that does not change
// while the game runs, so each file is read from the disk once and its bytes are kept for the next reads (a
// sound played at every checkout, a material of every golden plate). A file that cannot be read is tried again
// at every read. Not for use from several threads at once.
class FolderAssetSource : public IAssetSource {
public:
    explicit FolderAssetSource(std::filesystem::path root) : m_Root(std::move(root)) {}
    bool Read(const std::string& assetName, std::string& bytes, std::string& errorText) const override;

private:
    std::filesystem::path m_Root;
    mutable std::map<std::string, std::string, std::less<>> m_Read;
};

// Assets in memory by asset name, for tests.
class MemoryAssetSource : public IAssetSource {
public:
    void Add(const std::string& assetName, std::string bytes) { m_Assets[assetName] = std::move(bytes); }
    bool Read(const std::string& assetName, std::string& bytes, std::string& errorText) const override;

private:
    std::map<std::string, std::string> m_Assets;
};

// Decoding of one asset: the asset, or an error text when it cannot be decoded.
struct DecodeResult {
    std::any Asset;
    std::string ErrorText;
};
using AssetDecoder = std::function<DecodeResult(const std::string& assetName, const std::string& bytes)>;

using LoadAssetSuccessCallback =
    std::function<void(const std::string& assetName, const std::any& asset, float duration, const std::any& userData)>;
using LoadAssetFailureCallback = std::function<void(const std::string& assetName, LoadResourceStatus status,
                                                    const std::string& errorText, const std::any& userData)>;

struct LoadAssetCallbacks {
    LoadAssetSuccessCallback Success;
    LoadAssetFailureCallback Failure;
};

class ResourceComponent : public FrameworkComponent {
public:
    ResourceComponent();

    // The source is used from the next answered request on.
    void SetAssetSource(std::shared_ptr<const IAssetSource> source) { m_Source = std::move(source); }
    // Replaces the decoder of a kind (Text gives std::string, Bytes std::vector<unsigned char>).
    void SetDecoder(AssetKind kind, AssetDecoder decoder) { m_Decoders[kind] = std::move(decoder); }

    // The callback runs in a later update.
    void InitResources(std::function<void()> onComplete);

    // Higher priority is answered first among requests waiting in the same update; equal ones in order.
    void LoadAsset(const std::string& assetName, AssetKind kind, int priority, LoadAssetCallbacks callbacks,
                   std::any userData = {});

    const std::string& CurrentVariant() const { return m_CurrentVariant; }
    void SetCurrentVariant(const std::string& variant) { m_CurrentVariant = variant; }

    // Checks an asset name: "Assets/" and a relative path with no "." or ".." step; empty when sound.
    static std::string CheckAssetName(const std::string& assetName);

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    struct Request {
        std::string AssetName;
        AssetKind Kind;
        int Priority;
        LoadAssetCallbacks Callbacks;
        std::any UserData;
        double RequestTime;
    };

    void Answer(const Request& request);

    std::shared_ptr<const IAssetSource> m_Source;
    std::map<AssetKind, AssetDecoder> m_Decoders;
    std::vector<std::function<void()>> m_InitCallbacks;
    std::vector<Request> m_Requests;
    std::string m_CurrentVariant;
    double m_RealTime = 0;
    bool m_IsShutdown = false;
};

}  // namespace framework
