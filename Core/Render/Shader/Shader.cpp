/*
 * Sets a shader's identity once: a null name becomes empty text, and Invalid counts as not
 * skinned.
 */
#include "Core/Render/Shader/Shader.h"

Shader::Shader(ShaderId id_, const char* name_, const DataAddress& address_)
    : id(id_)
    , name(name_ != nullptr ? name_ : "")
    , address(address_)
    , isSkinned(id_ != ShaderId::Invalid && IsSkinned(id_))
{
}
