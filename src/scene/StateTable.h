#pragma once
// The game's numbers as `dump state` prints them and `set NAME VALUE` changes them: each entry is
// a dotted name ("money", "bank.vklad", "birja.kolvo") bound to a field of a live component. A
// dump nests the dotted names into JSON objects (keys sorted); an array entry dumps as a JSON
// array and is set one element at a time ("birja.kolvo.2"). Read-only entries dump but refuse set.

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

class StateTable {
public:
    /// A 32-bit number the game keeps (set takes any value that fits).
    void AddInt(std::string name, std::int32_t& field);
    /// A 32-bit number read and put in place through functions (the wallet's holdings).
    void AddInt(std::string name, std::function<std::int32_t()> read, std::function<void(std::int32_t)> put);
    /// A list of `count` such numbers, dumped as an array and set one element at a time.
    void AddInts(std::string name, std::size_t count, std::function<std::int32_t(std::size_t)> read,
                 std::function<void(std::size_t, std::int32_t)> put);
    /// A flag (dumps true/false; set takes 0 or 1).
    void AddBool(std::string name, bool& field);
    template <std::size_t N>
    void AddInts(std::string name, std::array<std::int32_t, N>& field) {
        AddIntSpan(std::move(name), std::span<std::int32_t>(field));
    }
    template <std::size_t N>
    void AddBools(std::string name, std::array<bool, N>& field) {
        AddBoolSpan(std::move(name), std::span<bool>(field));
    }
    /// A value computed on every dump, which set refuses.
    void AddReadOnly(std::string name, std::function<nlohmann::json()> read);
    /// A value with its own setter (e.g. the fixed calendar year).
    void AddCustom(std::string name, std::function<nlohmann::json()> read,
                   std::function<bool(std::int64_t, std::string&)> write);

    [[nodiscard]] nlohmann::json Dump() const;
    /// False with `error` set for an unknown name, a read-only one or a value that does not fit.
    [[nodiscard]] bool Set(std::string_view name, std::int64_t value, std::string& error) const;

private:
    struct Entry {
        std::function<nlohmann::json()> read;
        std::function<bool(std::int64_t, std::string&)> write;  // empty: read-only
    };
    void AddIntSpan(std::string name, std::span<std::int32_t> field);
    void AddBoolSpan(std::string name, std::span<bool> field);

    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::function<bool(std::int64_t, std::string&)>, std::less<>> elements_;
};

}  // namespace scene
