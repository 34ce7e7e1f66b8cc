// PendingLoads<Record>: the requests of a manager that shows template instances under serial ids (entities,
// UI forms) between the request and its completion. A request either brings a pooled instance or asks the
// resource service for the template; a loaded template is instantiated by the manager, a failed one is
// reported through the manager. Ready requests complete in request order in a later update than the one
// they were made in. Removing a request cancels it: a pooled instance goes back to the pool, a new one
// (never handed out) is destroyed. Each load answer carries a ticket, so the answer of a cancelled request
// never reaches a later request under the same id.
#pragma once

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/result.h"
#include "engine/time.h"
#include "framework/resource_component.h"

namespace framework {

// The part of a pending record the requests share; a manager's record derives from it and adds what its
// completion needs. T has Handle() and an m_InUse flag that PendingLoads may clear.
template <class T>
struct PendingLoad {
    using InstanceType = T;

    int Id = 0;
    std::string AssetName;
    std::any UserData;
    T* Instance = nullptr;  // set once an instance is ready
    bool IsNewInstance = false;
    std::uint64_t Ticket = 0;  // the rest is set by PendingLoads::Request
    std::int64_t Frame = 0;    // requested in this frame; completes in a later one
    double RequestTime = 0;
};

template <class Record>
class PendingLoads {
public:
    using T = typename Record::InstanceType;

    struct Hooks {
        // Makes the instance of the loaded template for the record, or says why it can not.
        std::function<engine::Result<T*>(const Record&, const engine::Prefab&)> Instantiate;
        // Takes a new instance that was never handed out off the manager's list; its object is destroyed.
        std::function<void(const Record&)> Discard;
        // Reports a request whose template failed.
        std::function<void(const Record&, const std::string& errorMessage)> Fail;
        // Hands over a ready request, with the real time it took; the record is dropped after, so it may be
        // taken from.
        std::function<void(Record&, float duration)> Complete;
    };

    // assetLabel names the asset in messages ("Entity asset", "UI form asset").
    PendingLoads(ResourceComponent& resource, std::string assetLabel, Hooks hooks)
        : m_Resource(resource), m_AssetLabel(std::move(assetLabel)), m_Hooks(std::move(hooks)) {}

    // A record with no instance loads its template at the given priority.
    void Request(Record record, int priority) {
        record.Ticket = m_NextTicket++;
        record.Frame = engine::Time::FrameCount();
        record.RequestTime = m_RealTime;
        const int id = record.Id;
        const std::uint64_t ticket = record.Ticket;
        const bool load = record.Instance == nullptr;
        m_Records.push_back(std::move(record));
        if (!load) return;
        // A copy: an answer inside the call may take the record off the list.
        const std::string assetName = m_Records.back().AssetName;
        m_Resource.LoadAsset(assetName, AssetKind::Template, priority,
                             {[this, id, ticket](const std::string&, const std::any& asset, float, const std::any&) {
                                  OnLoaded(id, ticket, asset);
                              },
                              [this, id, ticket](const std::string&, LoadResourceStatus, const std::string& error,
                                                 const std::any&) { OnFailed(id, ticket, error); }});
    }

    bool Contains(int id) const {
        return std::any_of(m_Records.begin(), m_Records.end(), [&](const Record& r) { return r.Id == id; });
    }
    bool ContainsAsset(const std::string& assetName) const {
        return std::any_of(m_Records.begin(), m_Records.end(),
                           [&](const Record& r) { return r.AssetName == assetName; });
    }
    // In request order.
    std::vector<int> Ids() const {
        std::vector<int> out;
        for (const Record& record : m_Records) out.push_back(record.Id);
        return out;
    }

    void Remove(int id) {
        std::erase_if(m_Records, [&](const Record& record) {
            if (record.Id != id) return false;
            if (record.Instance != nullptr) {
                if (record.IsNewInstance) {
                    engine::Destroy(record.Instance->Handle());
                    m_Hooks.Discard(record);
                } else {
                    record.Instance->m_InUse = false;
                }
            }
            return true;
        });
    }
    // Newest first.
    void RemoveAll() {
        while (!m_Records.empty()) Remove(m_Records.back().Id);
    }

    // Completes the ready requests of earlier frames in request order; Complete may request or remove more.
    void Update(float realElapsed) {
        m_RealTime += realElapsed;
        const std::int64_t frame = engine::Time::FrameCount();
        for (std::size_t i = 0; i < m_Records.size();) {
            if (m_Records[i].Instance == nullptr || m_Records[i].Frame >= frame) {
                ++i;
                continue;
            }
            Record record = std::move(m_Records[i]);
            m_Records.erase(m_Records.begin() + static_cast<std::ptrdiff_t>(i));
            m_Hooks.Complete(record, static_cast<float>(m_RealTime - record.RequestTime));
        }
    }

private:
    Record* Find(int id, std::uint64_t ticket) {
        for (Record& record : m_Records)
            if (record.Id == id && record.Ticket == ticket) return &record;
        return nullptr;
    }

    void OnLoaded(int id, std::uint64_t ticket, const std::any& asset) {
        Record* record = Find(id, ticket);
        if (record == nullptr) return;  // removed while loading
        const auto* prefab = std::any_cast<std::shared_ptr<const engine::Prefab>>(&asset);
        if (prefab == nullptr || *prefab == nullptr)
            return OnFailed(id, ticket, m_AssetLabel + " '" + record->AssetName + "' is not a template.");
        engine::Result<T*> made = m_Hooks.Instantiate(*record, **prefab);
        if (!made.Ok()) return OnFailed(id, ticket, made.Error());
        record->Instance = made.Value();
        record->IsNewInstance = true;
    }

    void OnFailed(int id, std::uint64_t ticket, const std::string& errorMessage) {
        Record* record = Find(id, ticket);
        if (record == nullptr) return;
        Record failed = std::move(*record);
        Remove(id);
        m_Hooks.Fail(failed, errorMessage);
    }

    ResourceComponent& m_Resource;
    std::string m_AssetLabel;
    Hooks m_Hooks;
    std::vector<Record> m_Records;
    std::uint64_t m_NextTicket = 1;
    double m_RealTime = 0;
};

}  // namespace framework
