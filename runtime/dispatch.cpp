/*
 * Implements the dispatcher. A process-wide live flag gates Fire, which calls a link's handler and
 * then follows the forward mark the handler left in the value, looping rather than recursing. The
 * Fire helpers build a fresh value for one call. The Pull functions read a data point by the order
 * provider, default, incoming chain, and RelayData passes a caller's request on.
 */
#include "runtime/dispatch.h"

#include "runtime/data_array.h"

namespace {
// Set by DispatchOn and cleared by DispatchOff. While it is false, Fire returns at once and the
// value given to it stays unchanged.
bool g_live = false;
}

TEventLink MakeLink(uint16_t index, THandler handler, void* target) {
  return TEventLink{handler, target, index};
}

void DispatchOn() { g_live = true; }
void DispatchOff() { g_live = false; }
bool DispatcherLive() { return g_live; }

void Fire(const TEventLink& link, TData& value) {
  if (!g_live) return;
  const TEventLink* next = &link;
  // The loop ends on a null or unconnected link. Each turn clears the mark before the next handler
  // runs, so that handler gets the same record unmarked. A forward to an unconnected link leaves
  // the content in place, unmarked.
  while (next != nullptr && next->handler != nullptr) {
    next->handler(next->target, value, next->index);
    if ((value.kind & kDataForward) == 0) return;
    value.kind &= static_cast<uint8_t>(~kDataForward);
    next = value.link;
  }
}

void FireNull(const TEventLink& link) {
  TData value;
  Fire(link, value);
}

void FireInt(const TEventLink& link, int32_t n) {
  TData value;
  MakeInt(value, n);
  Fire(link, value);
}

void FireText(const TEventLink& link, std::string_view text) {
  TData value;
  MakeText(value, text);
  Fire(link, value);
}

void ForwardTo(TData& value, const TEventLink& link) {
  // The value becomes null apart from the mark and the target link. Once Fire clears the mark, the
  // kind is 0, so the next handler receives null.
  MakeNull(value);
  value.kind = kDataForward;
  value.link = &link;
}

void ForwardTo(TData& value, const TEventLink& link, const TData& source) {
  // Self-assignment is skipped. The mark is ORed onto the source's kind so that clearing the bit
  // in Fire restores it.
  if (&value != &source) value = source;
  value.kind |= kDataForward;
  value.link = &link;
}

// The copied successor keeps its own next, so each call advances one value along the chain. At the
// end of the chain, incoming becomes null.
static void Consume(TData& incoming) {
  if (incoming.next != nullptr) {
    TData successor = *incoming.next;
    incoming = std::move(successor);
  } else {
    MakeNull(incoming);
  }
}

void PullData(TData& incoming, const TEventLink* link, const TData* default_value, TData& result) {
  if (link != nullptr && link->Connected()) {
    // result is nulled first, so a provider that writes nothing yields null rather than the
    // previous content of result.
    MakeNull(result);
    Fire(*link, result);
  } else if (default_value != nullptr && default_value->kind != kDataNull) {
    result = *default_value;
  } else {
    result = incoming;
    Consume(incoming);
  }
}

std::string PullText(TData& incoming, const TEventLink* link, std::string_view default_text) {
  if (link != nullptr && link->Connected()) {
    TData answer;
    // While the dispatcher is inert, Fire leaves answer null, so the text is empty even when a
    // default exists.
    Fire(*link, answer);
    return DataToText(answer);
  }
  // Only a non-empty default wins. With an empty default, a null incoming returns an empty text
  // without being consumed.
  if (!default_text.empty()) return std::string(default_text);
  if (incoming.kind == kDataNull) return std::string();
  std::string text = DataToText(incoming);
  Consume(incoming);
  return text;
}

TDataArray* PullArray(const TEventLink& link) {
  if (!link.Connected()) return nullptr;
  TData answer;
  Fire(link, answer);
  // Any other kind, null included, means no array.
  return answer.kind == kDataArray ? answer.array : nullptr;
}

// Fire runs on the caller's own record, so the provider's answer lands directly in value.
void RelayData(TData& value, const TEventLink& link) {
  if (link.Connected())
    Fire(link, value);
  else
    MakeNull(value);
}
