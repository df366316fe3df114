/*
 * Holds the single Fenetre1Services instance, created on first call.
 */
#include "register_window/Fenetre1Services.h"

Fenetre1Services& Fenetre1Services::Installed()
{
    static Fenetre1Services services;
    return services;
}
