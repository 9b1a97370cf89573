/*
 * Builds a TDataArray from four operation pointers and their targets. A null Set or Add is
 * replaced by a no-op defined here, so callers never test those two for null; Get and Count are
 * stored exactly as given.
 */
#include "runtime/data_array.h"

// The no-op replacements take the same arguments as Set and Add and leave the target untouched.
static void IgnoreSet(void*, const TData&, const TData&) {}
static void IgnoreAdd(void*, const TData&) {}

std::unique_ptr<TDataArray> MakeArray(TDataArray::SetOp set, void* set_target,
                                      TDataArray::GetOp get, void* get_target,
                                      TDataArray::CountOp count, void* count_target,
                                      TDataArray::AddOp add, void* add_target) {
  return std::unique_ptr<TDataArray>(new TDataArray{set ? set : IgnoreSet, set_target, get,
                                                    get_target, count, count_target,
                                                    add ? add : IgnoreAdd, add_target});
}
