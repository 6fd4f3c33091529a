#pragma once

// The parameter object every CollectRefs of records and structures takes by
// const reference. It carries nothing; callers pass a default one.

class CRefsCollectParams
{
};
