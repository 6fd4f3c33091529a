#include "ged/pages/IndexTarget.h"

CIndexTarget::~CIndexTarget() = default;
