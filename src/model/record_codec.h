#pragma once
// Explicit little-endian encoding of the records of records.h, field by field in file order.
// Text buffers and reserved areas travel as raw bytes, so a record read from a file and
// written again comes out identical.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "model/records.h"

namespace velmora {

namespace codec {

template <class T> struct ArrayTraits : std::false_type {};
template <class T, std::size_t N> struct ArrayTraits<std::array<T, N>> : std::true_type {
    using Element = T;
    static constexpr std::size_t length = N;
};

template <class T> inline constexpr bool kIsArray = ArrayTraits<T>::value;
template <class T> inline constexpr bool kIsRecord = std::is_class_v<T> && !kIsArray<T>;

template <class T> constexpr bool isRecordArray() {
    if constexpr (kIsArray<T>)
        return kIsRecord<typename ArrayTraits<T>::Element>;
    else
        return false;
}

template <class T> constexpr std::size_t encodedSize() {
    if constexpr (std::is_arithmetic_v<T>) {
        return sizeof(T);
    } else if constexpr (kIsArray<T>) {
        return ArrayTraits<T>::length * encodedSize<typename ArrayTraits<T>::Element>();
    } else {
        std::size_t size = 0;
        const T record{};
        T::fields(record, [&size](const char*, const auto& field) {
            size += encodedSize<std::remove_cvref_t<decltype(field)>>();
        });
        return size;
    }
}

template <class T> void encodeValue(const T& value, std::uint8_t*& out) {
    if constexpr (std::is_same_v<T, float>) {
        encodeValue(std::bit_cast<std::uint32_t>(value), out);
    } else if constexpr (std::is_arithmetic_v<T>) {
        using U = std::make_unsigned_t<T>;
        const U bits = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            *out++ = static_cast<std::uint8_t>(bits >> (8 * i));
    } else if constexpr (kIsArray<T>) {
        for (const auto& element : value)
            encodeValue(element, out);
    } else {
        T::fields(value, [&out](const char*, const auto& field) { encodeValue(field, out); });
    }
}

template <class T> void decodeValue(T& value, const std::uint8_t*& in) {
    if constexpr (std::is_same_v<T, float>) {
        std::uint32_t bits = 0;
        decodeValue(bits, in);
        value = std::bit_cast<float>(bits);
    } else if constexpr (std::is_arithmetic_v<T>) {
        using U = std::make_unsigned_t<T>;
        U bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits = static_cast<U>(bits | static_cast<U>(static_cast<U>(*in++) << (8 * i)));
        value = static_cast<T>(bits);
    } else if constexpr (kIsArray<T>) {
        for (auto& element : value)
            decodeValue(element, in);
    } else {
        T::fields(value, [&in](const char*, auto& field) { decodeValue(field, in); });
    }
}

} // namespace codec

template <class T> inline constexpr std::size_t kEncodedSize = codec::encodedSize<T>();

static_assert(kEncodedSize<ScenarioHeader> == 80);
static_assert(kEncodedSize<FinancialEvent> == 160);
static_assert(kEncodedSize<Account> == 82);
static_assert(kEncodedSize<AccountTable> == 4124);
static_assert(kEncodedSize<GroupTable> == 740);
static_assert(kEncodedSize<ReportTitles> == 246);
static_assert(kEncodedSize<AccountExtras> == 1938);
static_assert(kEncodedSize<LogFont> == 60);
static_assert(kEncodedSize<PreferencesRecord> == 152);

// Writes the record's kEncodedSize<T> bytes to `out`.
template <class T> void encodeRecord(const T& record, std::uint8_t* out) {
    codec::encodeValue(record, out);
}

template <class T> std::array<std::uint8_t, kEncodedSize<T>> encodeRecord(const T& record) {
    std::array<std::uint8_t, kEncodedSize<T>> bytes{};
    encodeRecord(record, bytes.data());
    return bytes;
}

// Reads the record from kEncodedSize<T> bytes.
template <class T> void decodeRecord(T& record, const std::uint8_t* in) {
    codec::decodeValue(record, in);
}

// Overlays the first in.size() bytes (at most the record's size) on the record's current
// bytes: what a short read of an older, shorter file leaves in memory.
template <class T> void decodePrefix(T& record, std::span<const std::uint8_t> in) {
    std::array<std::uint8_t, kEncodedSize<T>> bytes = encodeRecord(record);
    const std::size_t n = in.size() < bytes.size() ? in.size() : bytes.size();
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = in[i];
    decodeRecord(record, bytes.data());
}

// The byte position and width of every field (nested records and arrays flattened into
// their leaf fields, named "accounts[3].name"); what the layout tests check.
struct FieldLayout {
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 0;
};

namespace codec {

template <class T>
void collectLayout(const T& value, const std::string& name, std::size_t& offset,
                   std::vector<FieldLayout>& out) {
    if constexpr (kIsRecord<T>) {
        T::fields(value, [&](const char* field, const auto& member) {
            collectLayout(member, name.empty() ? field : name + "." + field, offset, out);
        });
    } else if constexpr (isRecordArray<T>()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            collectLayout(value[i], name + "[" + std::to_string(i) + "]", offset, out);
    } else {
        out.push_back({name, offset, encodedSize<T>()});
        offset += encodedSize<T>();
    }
}

} // namespace codec

template <class T> std::vector<FieldLayout> fieldLayout() {
    std::vector<FieldLayout> layout;
    std::size_t offset = 0;
    const T record{};
    codec::collectLayout(record, "", offset, layout);
    return layout;
}

} // namespace velmora
