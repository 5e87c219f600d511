#pragma once

#include <QString>

#include <stdexcept>

namespace lumetra {

// The one exception type of the core. text() is the message exactly as the
// user sees it; subject() names the file or key it concerns, if any;
// detail() is a further line for the user, such as a port's name with the
// system's reason.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &text, const QString &subject = QString(), const QString &detail = QString());

    const QString &text() const { return m_text; }
    const QString &subject() const { return m_subject; }
    const QString &detail() const { return m_detail; }

private:
    QString m_text;
    QString m_subject;
    QString m_detail;
};

} // namespace lumetra
