// GL for the renderer's own files only.
#pragma once

#include <GLES3/gl3.h>
