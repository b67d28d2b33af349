/*
 * Rethrows the exception being handled to sort it by type into an error code, with a fallback for
 * unknown types.
 */
#include "framework/WRErrException.h"

#include <new>

namespace Trellis {

WRErr CodeOfCurrentException() noexcept {
  try {
    throw;
  } catch (const WRErrException& error) {
    return error.Code();
  } catch (const std::bad_alloc&) {
    return kWRErr_OutOfMemory;
  } catch (...) {
    return kWRErr_Unimplemented;
  }
}

}  // namespace Trellis
