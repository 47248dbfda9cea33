#pragma once
// The bottom floor's own header: every floor may include it.
