/*
 * Holds the one explicit instantiation of ReactVar for each value type declared extern in the
 * header, which compiles all its members here, used or not.
 */
#include "tools/react/ReactVars.h"

namespace Corvane::Tools::ReactVars {

template class ReactVar<std::int32_t>;
template class ReactVar<std::uint32_t>;
template class ReactVar<float>;
template class ReactVar<double>;
template class ReactVar<bool>;
template class ReactVar<engine::Vector2>;
template class ReactVar<engine::Vector3>;
template class ReactVar<engine::Vector4>;
template class ReactVar<engine::Vector2Int>;
template class ReactVar<engine::Vector3Int>;
template class ReactVar<engine::Color>;

}  // namespace Corvane::Tools::ReactVars
