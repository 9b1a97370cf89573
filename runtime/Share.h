// The runtime module: values, links and dispatch, arrays, the command line,
// resources, the service element and the host.
#ifndef TIMBRAL_RUNTIME_SHARE_H_
#define TIMBRAL_RUNTIME_SHARE_H_

#include "runtime/command_line.h"
#include "runtime/data.h"
#include "runtime/data_array.h"
#include "runtime/dispatch.h"
#include "runtime/resource.h"
#include "runtime/service.h"

#endif  // TIMBRAL_RUNTIME_SHARE_H_
