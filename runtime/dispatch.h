// Links between element points and the process-wide dispatcher.
//
// A TEventLink names a handler of a target element and the number of the
// target's point it reaches. Every event and data request goes through Fire,
// which does nothing while the dispatcher is inert (before the scheme starts
// and after it finishes). A handler that ends with ForwardTo hands its value
// record on to another link; the dispatcher calls that link after the handler
// has returned, so chains of hand-overs run at a constant call depth.
#ifndef TIMBRAL_RUNTIME_DISPATCH_H_
#define TIMBRAL_RUNTIME_DISPATCH_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/data.h"

// (target element, value by reference, point number); no result.
using THandler = void (*)(void* target, TData& value, uint16_t index);

struct TEventLink {
  THandler handler = nullptr;
  void* target = nullptr;
  uint16_t index = 0;

  bool Connected() const { return handler != nullptr; }
};

TEventLink MakeLink(uint16_t index, THandler handler, void* target);

namespace dispatch_internal {
template <class M>
struct MemberOf;
template <class C>
struct MemberOf<void (C::*)(TData&, uint16_t)> {
  using Class = C;
};
template <auto Method>
void Call(void* target, TData& value, uint16_t index) {
  using C = typename MemberOf<decltype(Method)>::Class;
  (static_cast<C*>(target)->*Method)(value, index);
}
}  // namespace dispatch_internal

// The handler that runs the point Method of an element; the same function for
// every link to that point.
template <auto Method>
constexpr THandler HandlerOf() {
  return &dispatch_internal::Call<Method>;
}

template <auto Method, class T>
TEventLink MakeLink(uint16_t index, T* target) {
  return MakeLink(index, HandlerOf<Method>(), target);
}

void DispatchOn();
void DispatchOff();
bool DispatcherLive();

void Fire(const TEventLink& link, TData& value);
void FireNull(const TEventLink& link);
void FireInt(const TEventLink& link, int32_t n);
void FireText(const TEventLink& link, std::string_view text);

// Marks value for hand-over to link: null, or a copy of source.
void ForwardTo(TData& value, const TEventLink& link);
void ForwardTo(TData& value, const TEventLink& link, const TData& source);

// Reads a data point: the linked provider; else a non-null default; else the
// first value of the incoming chain, which the incoming value gives up.
void PullData(TData& incoming, const TEventLink* link, const TData* default_value, TData& result);
// The same precedence for a text; an empty default never hides the incoming value.
std::string PullText(TData& incoming, const TEventLink* link, std::string_view default_text);
struct TDataArray;
TDataArray* PullArray(const TEventLink& link);
// Answers a data request by passing it on through link, or with null.
void RelayData(TData& value, const TEventLink& link);

#endif  // TIMBRAL_RUNTIME_DISPATCH_H_
