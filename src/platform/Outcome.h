#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace kalvurem {

// How an operation ended: done, or refused with why: the message the user is shown, or
// for the platform's own readers and writers the reason a message is made from. A refused
// operation has changed nothing.
class [[nodiscard]] Outcome
{
public:
    static Outcome done() { return Outcome(true, QString()); }
    static Outcome refused(QString message) { return Outcome(false, std::move(message)); }

    bool isDone() const { return done_; }
    bool isRefused() const { return !done_; }
    // Why it was refused; empty when it was done. A refusal stays one whatever its text,
    // even an empty one, so a failure that gave no reason is never taken for success.
    const QString& message() const { return message_; }

private:
    Outcome(bool done, QString message) : done_(done), message_(std::move(message)) {}

    bool done_;
    QString message_;
};

// A value read or computed, or the refusal that stands in its place.
template <typename T> class [[nodiscard]] Result
{
public:
    static Result ok(T value) { return Result(std::move(value), QString()); }
    static Result refused(QString message) { return Result(std::nullopt, std::move(message)); }

    bool isOk() const { return value_.has_value(); }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    const QString& message() const { return message_; }

private:
    Result(std::optional<T> value, QString message)
        : value_(std::move(value)), message_(std::move(message))
    {
    }

    std::optional<T> value_;
    QString message_;
};

} // namespace kalvurem
