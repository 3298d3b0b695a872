#pragma once

class EnumStringTable;

// Names the table of an enumeration E that an EnumAttributeData<E> holds:
// each such enumeration specialises it with
//   static const EnumStringTable& Get();   // the enumeration's table function
// Kept apart from EnumAttributeData.h so that an enumeration's own header can
// bind its table without pulling in the attribute value machinery.
template <class E>
struct EnumTableOf;

// Binds enumeration E to its table function; use at global scope, beside the
// function's declaration.
#define PX_ENUM_TABLE_OF(E, getter)                              \
    template <>                                                  \
    struct EnumTableOf<E> {                                      \
        static const EnumStringTable& Get() { return getter(); } \
    }
