#pragma once
// Binds every port to the wing that answers it, once at start-up.
namespace Dwimbles {
void BindPorts();
}
