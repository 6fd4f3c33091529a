/*
 * Asks the validators in list order and returns the first non-empty message.
 */
#include "cmn/dialogs/CmnValidators.h"

CCmnValidator::~CCmnValidator() = default;

QString CCmnValidators::IsValid(QVariant const& value, QString* pstrExplanation) const
{
    // Cleared first, so only what a validator writes remains.
    if (pstrExplanation)
        pstrExplanation->clear();
    for (CCmnValidator const* pValidator : *this) {
        const QString strMessage = pValidator->IsValid(value, pstrExplanation);
        if (!strMessage.isEmpty())
            return strMessage;
    }
    return QString();
}
