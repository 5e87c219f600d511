/*
 * Builds the core's exception, keeping text, subject and detail, and hands the text to
 * std::runtime_error.
 */
#include "model/error.h"

namespace lumetra {

Error::Error(const QString &text, const QString &subject, const QString &detail)
    : std::runtime_error(text.toStdString()), m_text(text), m_subject(subject), m_detail(detail)
{
}

} // namespace lumetra
