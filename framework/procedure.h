// The procedure (phase) machine: the game runs as a chain of phases; exactly one is current. Phases hand
// values to each other through the machine's typed named data (int, string, bool).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "framework/framework_component.h"

namespace framework {

class ProcedureComponent;
using ProcedureOwner = ProcedureComponent;

class ProcedureBase {
public:
    virtual ~ProcedureBase() = default;

    virtual void OnInit(ProcedureOwner& owner) { (void)owner; }
    virtual void OnEnter(ProcedureOwner& owner) { (void)owner; }
    virtual void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) {
        (void)owner;
        (void)elapsed;
        (void)realElapsed;
    }
    virtual void OnLeave(ProcedureOwner& owner, bool isShutdown) {
        (void)owner;
        (void)isShutdown;
    }
    virtual void OnDestroy(ProcedureOwner& owner) { (void)owner; }

protected:
    // Leaves this phase and enters T at once.
    template <class T>
    void ChangeState(ProcedureOwner& owner);
};

class ProcedureComponent : public FrameworkComponent {
public:
    ProcedureComponent() : FrameworkComponent(UpdatePriority::Procedure) {}

    // Takes the phases (one per class) and runs each OnInit. Called once, before StartProcedure.
    void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
    // The same with phases created by their full type names through engine::TypeRegistry<ProcedureBase>;
    // false (with an error, and no phase taken) when a name is not registered.
    bool Initialize(const std::vector<std::string>& procedureTypeNames);

    // Enters the entrance phase; false (with an error) when T was not given to Initialize.
    template <class T>
    bool StartProcedure() {
        return Start(typeid(T));
    }

    // Leaves the current phase and enters T; false (with an error) when T was not given to Initialize.
    template <class T>
    bool ChangeState() {
        return Change(typeid(T));
    }

    ProcedureBase* CurrentProcedure() const { return m_Current ? m_Current->Procedure.get() : nullptr; }
    // Class name of the current phase without its namespace ("ProcedureMain"); empty before the start.
    std::string CurrentProcedureName() const { return m_Current ? m_Current->Name : std::string(); }

    // Named data. A read of a name that holds another type answers as absent.
    void SetInt(const std::string& name, int value) { m_Data[name] = value; }
    void SetString(const std::string& name, const std::string& value) { m_Data[name] = value; }
    void SetBool(const std::string& name, bool value) { m_Data[name] = value; }
    std::optional<int> GetInt(const std::string& name) const { return Get<int>(name); }
    std::optional<std::string> GetString(const std::string& name) const { return Get<std::string>(name); }
    std::optional<bool> GetBool(const std::string& name) const { return Get<bool>(name); }
    int GetInt(const std::string& name, int defaultValue) const { return GetInt(name).value_or(defaultValue); }
    bool GetBool(const std::string& name, bool defaultValue) const { return GetBool(name).value_or(defaultValue); }
    bool HasData(const std::string& name) const { return m_Data.count(name) != 0; }
    bool RemoveData(const std::string& name) { return m_Data.erase(name) != 0; }

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    struct Entry {
        std::type_index Type;
        std::string Name;
        std::unique_ptr<ProcedureBase> Procedure;
    };

    template <class V>
    std::optional<V> Get(const std::string& name) const {
        auto it = m_Data.find(name);
        if (it == m_Data.end() || !std::holds_alternative<V>(it->second)) return std::nullopt;
        return std::get<V>(it->second);
    }

    Entry* Find(std::type_index type);
    bool Start(std::type_index type);
    bool Change(std::type_index type);

    std::vector<Entry> m_Procedures;
    Entry* m_Current = nullptr;
    std::map<std::string, std::variant<int, std::string, bool>> m_Data;
    bool m_IsShutdown = false;
};

template <class T>
void ProcedureBase::ChangeState(ProcedureOwner& owner) {
    owner.ChangeState<T>();
}

}  // namespace framework
