// The release marks Player [Serializable] and changes the greeting; the mod
// raises the starting gold. The release changed the class's attributes, not
// its name: the mod's change is carried into the serializable Player, with no
// FAIL line.
using System;

[Serializable]
public class Player
{
    public int Gold = 10;
    public string Name = "hero";

    public static void Main()
    {
        Player player = new Player();
        Console.WriteLine("hello from release 2");
        Console.WriteLine(player.Name + " has " + player.Gold + " gold, serializable: " + player.GetType().IsSerializable);
    }
}
