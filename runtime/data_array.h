// TDataArray: the interface through which an element lets others read and
// change a list it holds.
//
// The array belongs to the element that made it and lives as long as that
// element; values only refer to it. Get answers whether it produced an item;
// an array made without Set or Add ignores those requests.
#ifndef TIMBRAL_RUNTIME_DATA_ARRAY_H_
#define TIMBRAL_RUNTIME_DATA_ARRAY_H_

#include <cstdint>
#include <memory>

#include "runtime/data.h"

struct TDataArray {
  using SetOp = void (*)(void* target, const TData& index, const TData& value);
  using GetOp = bool (*)(void* target, const TData& index, TData& item);
  using CountOp = int32_t (*)(void* target);
  using AddOp = void (*)(void* target, const TData& value);

  SetOp set_op;
  void* set_target;
  GetOp get_op;
  void* get_target;
  CountOp count_op;
  void* count_target;
  AddOp add_op;
  void* add_target;

  void Set(const TData& index, const TData& value) { set_op(set_target, index, value); }
  bool Get(const TData& index, TData& item) { return get_op(get_target, index, item); }
  int32_t Count() { return count_op(count_target); }
  void Add(const TData& value) { add_op(add_target, value); }
};

// Set and Add may be null: they are then replaced by operations that do nothing.
std::unique_ptr<TDataArray> MakeArray(TDataArray::SetOp set, void* set_target,
                                      TDataArray::GetOp get, void* get_target,
                                      TDataArray::CountOp count, void* count_target,
                                      TDataArray::AddOp add, void* add_target);

#endif  // TIMBRAL_RUNTIME_DATA_ARRAY_H_
