#pragma once

#include "platform/math/Quaternion.h"
#include "platform/network/NetworkPlayer.h"
#include "platform/network/protocol/ValueType.h"

#include <utility>

namespace Halvesk {

/// How an enumeration travels once it has been given a code and an encoding of its own.
template <class T>
struct RegisteredType {
    static inline std::uint8_t code = 0;
    static inline void (*write)(ByteWriter& bytes, T value) = nullptr;
    static inline T (*read)(ByteReader& bytes) = nullptr;

    /// False if the type was registered before.
    static bool Register(std::uint8_t newCode, decltype(write) writer, decltype(read) reader) {
        code = newCode;
        read = reader;
        return std::exchange(write, writer) == nullptr;
    }
};

/// A sequence of values on their way to or from the wire. One function serves both ways, so the order cannot drift:
///
///     void Exchange(Stream& stream) override {
///         stream.Value(timeLeft);                                   // written, or overwritten
///         stream.Value(isLit, this, &BeaconController::SetIsLit);   // written, or handed to the setter
///         stream.Value(torch->Fuel(), [this](float fuel) { torch->Refill(fuel); });
///     }
///
/// A value is a bool, int, float, enumeration, std::string, std::optional<std::string>, Vector3, Quaternion,
/// Ref<NetworkPlayer>, or a std::vector of one of these or of such vectors. One that is missing, of another type or not
/// a number is never delivered. An enumeration may hold any integer: check it before using it as an index.
class Stream {
public:
    explicit Stream(Bytes& destination) : destination(&destination), source({}) {}
    explicit Stream(ByteSpan values) : source(values) {}

    bool IsWriting() const { return destination != nullptr; }
    bool IsReading() const { return !IsWriting(); }

    template <class T>
    void Value(T& field) {
        Value(field, [&field](T& received) { field = std::move(received); });
    }

    /// The setter is called at every tick, whether or not the value has changed.
    template <class T, class Owner, class Setter>
    void Value(const T& current, Owner owner, Setter setter) {
        Value(current, [&](T& received) { ((*owner).*setter)(std::move(received)); });
    }

    template <class T, class Receiver>
    void Value(const T& current, Receiver receive) {
        if (IsWriting()) {
            Write(current);
        } else if (T received{}; Read(received)) {
            receive(received);
        }
    }

    /// For a reader: so far every value was there and of its type.
    bool IsOk() const { return source.IsOk(); }
    bool IsComplete() const { return source.IsComplete(); }

    // The two directions on their own, for the rare stream that needs them. Read returns whether it has a value.

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(const std::optional<std::string>& text);
    void Write(const Vector3& vector);
    void Write(const Quaternion& rotation);
    void Write(const Ref<NetworkPlayer>& player);

    template <class T>
    void Write(const std::vector<T>& items) {
        Begin(ValueType::Array).Varint(static_cast<std::uint32_t>(items.size()));
        for (const T& item : items) {
            Write(item);
        }
    }

    template <class T>
    void Write(const T& value) {
        static_assert(std::is_enum_v<T>, "This type cannot travel; Stream lists those that can");
        if (!RegisteredType<T>::write) {
            return Write(static_cast<int>(value));
        }
        ByteWriter bytes = Begin(ValueType::Registered);
        bytes.Byte(RegisteredType<T>::code);
        const std::size_t start = bytes.BeginBlock();
        RegisteredType<T>::write(bytes, value);
        bytes.EndBlock(start);
    }

    bool Read(bool& value);
    bool Read(int& value);
    bool Read(float& value);
    /// The view lasts as long as the call or the exchange.
    bool Read(std::string_view& text);
    bool Read(std::string& text);
    bool Read(std::optional<std::string>& text);
    bool Read(Vector3& vector);
    bool Read(Quaternion& rotation);
    bool Read(Ref<NetworkPlayer>& player);

    template <class T>
    bool Read(std::vector<T>& items) {
        items.clear();
        bool areAllValid = true;
        for (std::size_t left = Expect(ValueType::Array).Count(); left > 0 && IsOk(); --left) {
            T item{};
            areAllValid &= Read(item);
            items.push_back(std::move(item));
        }
        return areAllValid && IsOk();
    }

    template <class T>
    bool Read(T& value) {
        static_assert(std::is_enum_v<T>, "This type cannot travel; Stream lists those that can");
        if (RegisteredType<T>::read) {
            ByteReader bytes(RegisteredBytes(RegisteredType<T>::code));
            value = RegisteredType<T>::read(bytes);
            return IsOk() && bytes.IsComplete();
        }
        int number = 0;
        const bool isValid = Read(number);
        value = static_cast<T>(number);
        return isValid;
    }

private:
    ByteWriter Begin(ValueType type);
    /// Takes the type byte if it is this one.
    bool Accept(ValueType type);
    /// Takes the type byte, and fails the stream if it is another.
    ByteReader& Expect(ValueType type);
    ByteSpan RegisteredBytes(std::uint8_t code);

    Bytes* destination = nullptr;
    ByteReader source;
};

} // namespace Halvesk
