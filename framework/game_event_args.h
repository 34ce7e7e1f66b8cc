// Base of every event record: a pooled reference with a stable id per record class, by which the event
// pool routes it to its handlers.
#pragma once

#include "framework/reference_pool.h"

namespace framework {

class GameEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

// A new id on each call; ids start at 1.
int NextEventId();

// The id of record class T: assigned on first use, unique per class, the same for the whole run.
template <class T>
int EventIdOf() {
    static const int id = NextEventId();
    return id;
}

// Base for a record class Derived: gives it EventId() and the matching Id().
template <class Derived, class Base = GameEventArgs>
class GameEventArgsOf : public Base {
public:
    static int EventId() { return EventIdOf<Derived>(); }
    int Id() const override { return EventId(); }
};

}  // namespace framework
