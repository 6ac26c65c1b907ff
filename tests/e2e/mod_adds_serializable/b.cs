// The mod marks Player [Serializable], so that a save-game mod can store it,
// and raises the starting gold; the release changes the greeting. The mod
// changes the class's attributes, not its name: the output's Player is
// serializable and starts with the mod's gold, with no FAIL line.
using System;

[Serializable]
public class Player
{
    public int Gold = 50;
    public string Name = "hero";

    public static void Main()
    {
        Player player = new Player();
        Console.WriteLine("hello");
        Console.WriteLine(player.Name + " has " + player.Gold + " gold, serializable: " + player.GetType().IsSerializable);
    }
}
