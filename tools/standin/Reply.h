#pragma once

#include "standin/Request.h"

namespace duzo::standin {

/// What the stand-in server does with a request: a sound reply, or one of the ways to fail.
struct Reply {
    enum class Delivery { Whole, Half, Close, Hang };

    /// A root that carries the fields itself: Fields({{"result", "success"}}).
    static Reply Fields(const Record& fields);
    /// A root with one child for each row.
    static Reply Rows(const QList<Record>& rows);
    /// Any body at all.
    static Reply Text(const QByteArray& body) { return {.body = body}; }

    static Reply HttpError(int status);
    static Reply BrokenXML();
    static Reply BrokenDeflate();
    /// Closes the connection half-way through the body.
    static Reply CutShort();
    /// Closes the connection without a word.
    static Reply Close() { return {.delivery = Delivery::Close}; }
    /// Keeps the connection open and says nothing.
    static Reply Hang() { return {.delivery = Delivery::Hang}; }

    /// The same reply with its body packed.
    Reply Deflated() const;

    /// What is written to the connection.
    QByteArray Bytes() const;

    int status = 200;
    QByteArray body = {};
    bool isDeflated = false;
    Delivery delivery = Delivery::Whole;
};

} // namespace duzo::standin
