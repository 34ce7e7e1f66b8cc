// Result<T>: a value or an error message, for operations that bad input can make fail (template parsing,
// instantiation, scene loading). The message names the asset and the cause.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class Result {
public:
    static Result Success(T value) { return Result(std::move(value), {}); }
    static Result Failure(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool Ok() const { return m_value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only on success.
    T& Value() { return *m_value; }
    const T& Value() const { return *m_value; }
    T* operator->() { return &*m_value; }
    // Empty on success.
    const std::string& Error() const { return m_error; }

private:
    Result(std::optional<T> value, std::string error) : m_value(std::move(value)), m_error(std::move(error)) {}
    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace engine
