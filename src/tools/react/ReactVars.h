/*
 * Gives ReactVar short names for eleven value types and declares their instantiations extern, so
 * that including files can rely on the compiled copies in ReactVars.cpp.
 */
#pragma once
// The reactive values of the common value types, to declare as fields without template arguments.

#include "engine/Math.h"
#include "tools/react/ReactVar.h"

#include <cstdint>

namespace Corvane::Tools::ReactVars {

using ReactInt = ReactVar<std::int32_t>;
using ReactUInt = ReactVar<std::uint32_t>;
using ReactFloat = ReactVar<float>;
using ReactDouble = ReactVar<double>;
using ReactBool = ReactVar<bool>;
using ReactVector2 = ReactVar<engine::Vector2>;
using ReactVector3 = ReactVar<engine::Vector3>;
using ReactVector4 = ReactVar<engine::Vector4>;
using ReactVector2Int = ReactVar<engine::Vector2Int>;
using ReactVector3Int = ReactVar<engine::Vector3Int>;
using ReactColor = ReactVar<engine::Color>;

// Each line here needs its matching definition in ReactVars.cpp; without it, code that uses the
// type can fail to link. Another value type still works through ReactVar directly, instantiated
// where it is used.
extern template class ReactVar<std::int32_t>;
extern template class ReactVar<std::uint32_t>;
extern template class ReactVar<float>;
extern template class ReactVar<double>;
extern template class ReactVar<bool>;
extern template class ReactVar<engine::Vector2>;
extern template class ReactVar<engine::Vector3>;
extern template class ReactVar<engine::Vector4>;
extern template class ReactVar<engine::Vector2Int>;
extern template class ReactVar<engine::Vector3Int>;
extern template class ReactVar<engine::Color>;

}  // namespace Corvane::Tools::ReactVars
