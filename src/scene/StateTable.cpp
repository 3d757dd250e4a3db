/*
 * Keeps named game values that can be printed as JSON or changed by name. Registering stores a
 * reader in entries_, with a checked writer for a value that can be set whole; lists put one
 * writer per element in elements_ instead. Dump walks entries_ alone, while Set tries elements_
 * first and then entries_. The bound fields are held by reference, so they must outlive the table.
 */
#include "scene/StateTable.h"

#include <limits>

namespace scene {
namespace {

// Compared in 64 bits, before any narrowing could wrap the value: 2147483647 fits, 2147483648 does
// not.
bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// A value out of range fills `error` and returns false before `put` runs, so the field keeps its
// old number.
std::function<bool(std::int64_t, std::string&)> IntWriter(std::string name, std::function<void(std::int32_t)> put) {
    return [name = std::move(name), put = std::move(put)](std::int64_t value, std::string& error) {
        if (!FitsInt(value)) {
            error = "value " + std::to_string(value) + " does not fit '" + name + "' (a 32-bit number)";
            return false;
        }
        put(static_cast<std::int32_t>(value));
        return true;
    };
}

// Capturing the reference parameter by reference binds to the caller's field itself, so the setter
// still works after this function returns.
std::function<void(std::int32_t)> Into(std::int32_t& field) {
    return [&field](std::int32_t value) { field = value; };
}

std::function<bool(std::int64_t, std::string&)> BoolWriter(std::string name, bool& field) {
    return [name = std::move(name), &field](std::int64_t value, std::string& error) {
        if (value != 0 && value != 1) {
            error = "'" + name + "' is a flag: give 0 or 1, not " + std::to_string(value);
            return false;
        }
        field = value == 1;
        return true;
    };
}

}  // namespace

void StateTable::AddInt(std::string name, std::int32_t& field) {
    AddInt(
        std::move(name), [&field] { return field; }, Into(field));
}

void StateTable::AddInt(std::string name, std::function<std::int32_t()> read, std::function<void(std::int32_t)> put) {
    // The writer copies the name for its error message, so it must be made before the next line
    // moves the name away.
    auto write = IntWriter(name, std::move(put));
    entries_[std::move(name)] = {[read = std::move(read)] { return nlohmann::json(read()); }, std::move(write)};
}

void StateTable::AddInts(std::string name, std::size_t count, std::function<std::int32_t(std::size_t)> read,
                         std::function<void(std::size_t, std::int32_t)> put) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string element = name + "." + std::to_string(i);
        // Each element's writer needs its own copy of `put` and its own index; `read` serves a
        // single closure and can be moved.
        elements_[element] = IntWriter(element, [put, i](std::int32_t value) { put(i, value); });
    }
    entries_[std::move(name)] = {[count, read = std::move(read)] {
                                     std::vector<std::int32_t> values(count);
                                     for (std::size_t i = 0; i < count; ++i) values[i] = read(i);
                                     return nlohmann::json(values);
                                 },
                                 {}};
}

void StateTable::AddBool(std::string name, bool& field) {
    auto write = BoolWriter(name, field);
    entries_[std::move(name)] = {[&field] { return nlohmann::json(field); }, std::move(write)};
}

void StateTable::AddIntSpan(std::string name, std::span<std::int32_t> field) {
    AddInts(
        std::move(name), field.size(), [field](std::size_t i) { return field[i]; },
        [field](std::size_t i, std::int32_t value) { field[i] = value; });
}

void StateTable::AddBoolSpan(std::string name, std::span<bool> field) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        const std::string element = name + "." + std::to_string(i);
        elements_[element] = BoolWriter(element, field[i]);
    }
    entries_[std::move(name)] = {[field] { return nlohmann::json(std::vector<bool>(field.begin(), field.end())); }, {}};
}

void StateTable::AddReadOnly(std::string name, std::function<nlohmann::json()> read) {
    entries_[std::move(name)] = {std::move(read), {}};
}

// The setter receives the 64-bit value unchecked, so the range check and the error text are its
// own job.
void StateTable::AddCustom(std::string name, std::function<nlohmann::json()> read,
                           std::function<bool(std::int64_t, std::string&)> write) {
    entries_[std::move(name)] = {std::move(read), std::move(write)};
}

nlohmann::json StateTable::Dump() const {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [name, entry] : entries_) {
        // "bank.vklad" goes to state["bank"]["vklad"].
        nlohmann::json* node = &state;
        std::string_view rest = name;
        // Indexing by a missing key creates it, and a null node becomes an object when indexed in
        // turn. No name may be the dotted prefix of another: with "bank" already a number,
        // indexing it by "vklad" would throw.
        for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
            node = &(*node)[std::string(rest.substr(0, dot))];
            rest.remove_prefix(dot + 1);
        }
        (*node)[std::string(rest)] = entry.read();
    }
    return state;
}

bool StateTable::Set(std::string_view name, std::int64_t value, std::string& error) const {
    // "birja.kolvo.2" is answered here; an index past the list's end is in neither map and is
    // reported as an unknown name.
    if (auto element = elements_.find(name); element != elements_.end()) return element->second(value, error);
    auto entry = entries_.find(name);
    if (entry == entries_.end()) {
        error = "unknown state name '" + std::string(name) + "'";
        return false;
    }
    if (!entry->second.write) {
        const bool isArray = entry->second.read().is_array();
        error = isArray ? "'" + std::string(name) + "' is a list: set one entry, e.g. '" + std::string(name) + ".0'"
                        : "'" + std::string(name) + "' cannot be set";
        return false;
    }
    return entry->second.write(value, error);
}

}  // namespace scene
