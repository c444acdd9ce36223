// field.cpp — the battle's field context as the bodies see it.
#include "avatar/field.h"

namespace {

const FieldContext kNoField{};
const FieldContext* field = &kNoField;

}  // namespace

const FieldContext& Field() { return *field; }

void SetFieldContext(const FieldContext* f) { field = f != nullptr ? f : &kNoField; }
