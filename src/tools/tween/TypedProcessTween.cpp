#include "tools/tween/TypedProcessTween.h"

namespace Corvane::Tools::Tween {

template class TypedProcessTween<float>;
template class TypedProcessTween<std::int32_t>;
template class TypedProcessTween<engine::Vector2>;
template class TypedProcessTween<engine::Vector3>;
template class TypedProcessTween<engine::Vector4>;
template class TypedProcessTween<engine::Color>;
template class TypedProcessTween<engine::Quaternion>;

}  // namespace Corvane::Tools::Tween
