#pragma once
// In no declared folder.
