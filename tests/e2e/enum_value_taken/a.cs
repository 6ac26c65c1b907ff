// The mod adds the weapon Laser and a title line; the release adds the weapon
// Axe. Both new weapons take the value 2, so the mod's Laser, spliced in, would
// be the release's Axe to the game: it is named in the log and not carried,
// and the title is.
using System;
using System.Collections.Generic;

public enum Wpn
{
    Sword,
    Bow,
}

public class Armory
{
    public static void Main()
    {
        var names = new List<string>();
        foreach (Wpn weapon in Enum.GetValues(Wpn.Sword.GetType()))
        {
            names.Add(weapon + "=" + (int)weapon);
        }
        Console.WriteLine(string.Join(", ", names));
    }
}
