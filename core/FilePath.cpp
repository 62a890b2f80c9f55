/*
 * Passes the held bytes to the FileName helpers; Title shows only the part after the last '/'.
 */
#include "core/FilePath.h"

#include "core/FileName.h"

namespace tembrik {

FilePath FilePath::Absolute() const
{
    return FilePath(AbsolutePath(m_bytes));
}

std::string FilePath::Showable() const
{
    return ShowableName(m_bytes);
}

std::string FilePath::Title() const
{
    return ShowableName(BaseName(m_bytes));
}

}  // namespace tembrik
