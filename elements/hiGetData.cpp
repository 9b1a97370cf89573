/*
 * Each data output passes the reader's record to the one Data link.
 */
#include "elements/hiGetData.h"

void THIGetData::DataOut(TData& value, uint16_t) { RelayData(value, Data); }
