// Phase bookkeeping and transitions of the procedure machine.
#include "framework/procedure.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/type_registry.h"
#include "framework/log.h"

namespace framework {

namespace {

// "Quillory::ProcedureMain" -> "ProcedureMain".
std::string ShortClassName(std::type_index type) {
    int status = 0;
    // type.name() is a mangled name under this ABI. If demangling fails, the raw name is used
    // instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangled buffer comes from malloc and belongs to the caller; name already holds a copy.
    // Freeing null is harmless.
    std::free(demangled);
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

void ProcedureComponent::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
    for (auto& procedure : procedures) {
        if (!procedure) continue;
        // Dereferencing gives the dynamic class, so phases are later found by their exact type,
        // not by a base class.
        std::type_index type = typeid(*procedure);
        if (Find(type)) {
            Log::Error("Procedure '{0}' is already added.", ShortClassName(type));
            continue;
        }
        m_Procedures.push_back({type, ShortClassName(type), std::move(procedure)});
    }
    // A second loop, so that every phase is already stored when the first OnInit runs.
    for (Entry& entry : m_Procedures) entry.Procedure->OnInit(*this);
}

// Creates all phases before handing any over. An unknown name therefore leaves the machine
// untouched, and the phases made so far are destroyed with the local list.
bool ProcedureComponent::Initialize(const std::vector<std::string>& procedureTypeNames) {
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    for (const std::string& name : procedureTypeNames) {
        procedures.push_back(engine::TypeRegistry<ProcedureBase>::Instance().Create(name));
        if (!procedures.back()) {
            Log::Error("Can not create procedure '{0}': the type is not registered.", name);
            return false;
        }
    }
    Initialize(std::move(procedures));
    return true;
}

ProcedureComponent::Entry* ProcedureComponent::Find(std::type_index type) {
    for (Entry& entry : m_Procedures)
        if (entry.Type == type) return &entry;
    return nullptr;
}

bool ProcedureComponent::Start(std::type_index type) {
    if (m_Current) {
        Log::Error("Procedure machine is already started.");
        return false;
    }
    return Change(type);
}

bool ProcedureComponent::Change(std::type_index type) {
    // Looked up before anything is left, so an unknown type keeps the current phase running.
    Entry* next = Find(type);
    if (!next) {
        Log::Error("Can not find procedure '{0}'.", ShortClassName(type));
        return false;
    }
    if (m_Current) m_Current->Procedure->OnLeave(*this, false);
    // Set between the two hooks: OnLeave still sees the old phase as current, OnEnter sees the new
    // one. A change made inside OnEnter thus leaves the right phase.
    m_Current = next;
    m_Current->Procedure->OnEnter(*this);
    return true;
}

void ProcedureComponent::Update(float elapsed, float realElapsed) {
    // When OnUpdate changes the phase, the new one gets its first OnUpdate in the next call.
    if (m_Current) m_Current->Procedure->OnUpdate(*this, elapsed, realElapsed);
}

void ProcedureComponent::Shutdown() {
    if (m_IsShutdown) return;
    // Set before the hooks run, so a repeated or nested call does nothing.
    m_IsShutdown = true;
    if (m_Current) m_Current->Procedure->OnLeave(*this, true);
    m_Current = nullptr;
    // Phases that were never entered get OnDestroy too, in the order they were added.
    for (Entry& entry : m_Procedures) entry.Procedure->OnDestroy(*this);
}

}  // namespace framework
